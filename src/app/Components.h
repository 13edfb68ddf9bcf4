#pragma once

// Registers every class that a template may name.
void RegisterAllComponents();
