#pragma once

#include <vector>

#include "Sheet.h"

// cfg_round: the opening day of every league in every season.
Sheet MakeOpeningDays(const std::vector<SheetRow>& leagues);

// cfg_roundBattleRule: rule 1 for the leagues of twenty, rule 2 for the top league and its playoffs.
Sheet MakeFixtureRules();
