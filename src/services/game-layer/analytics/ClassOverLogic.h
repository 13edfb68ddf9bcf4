#pragma once

// A marker type of the game's analytics, without fields or operations.
class ClassOverLogic {};
