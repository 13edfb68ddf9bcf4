#pragma once

#include <string>

#include "game/config/ConfigTable.h"

// A row of a table of random names. The usable cells of a column stand at its top; the rest are empty or "0".
struct NameRow : BaseConfig {
    std::string firstName;
    std::string lastName;

    static constexpr auto Fields = std::tuple{
        Field{"id", &NameRow::id},
        Field{"firstName", &NameRow::firstName},
        Field{"lastName", &NameRow::lastName},
    };
};

struct NameConfig : NameRow {};        // cfg_name
struct NameENConfig : NameRow {};      // cfg_name_en
struct ClubNameConfig : NameRow {};    // cfg_club_name
struct ClubNameENConfig : NameRow {};  // cfg_club_name_en

// Chinese names are put together from both columns; English ones stand whole in `lastName`.
enum class NameForm { TwoParts, Whole };

// Draws names for players or for clubs.
template <class T, NameForm Form>
class NameTable : public IdentityConfigTable<T> {
public:
    // A column without a usable cell adds nothing.
    std::string GetRandName() const {
        const std::string first = Form == NameForm::TwoParts ? Draw(&NameRow::firstName) : "";
        return first + Draw(&NameRow::lastName);
    }

private:
    std::string Draw(std::string NameRow::*column) const {
        const auto usable = [&](const T& row) { return !(row.*column).empty() && row.*column != "0"; };
        const auto row = this->AnyWhere(usable);
        return row ? (*row).*column : "";
    }
};

using NameConfigTable = NameTable<NameConfig, NameForm::TwoParts>;
using NameENConfigTable = NameTable<NameENConfig, NameForm::Whole>;
using ClubNameConfigTable = NameTable<ClubNameConfig, NameForm::TwoParts>;
using ClubNameENConfigTable = NameTable<ClubNameENConfig, NameForm::Whole>;
