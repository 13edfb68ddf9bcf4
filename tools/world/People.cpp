/*
 * Makes up the squads and coaches of the clubs as sheets of rows. A club's grade and its prestige
 * among clubs of that grade set a level, and the abilities and prices are spread around it. Both
 * sheets draw from one random source and one set of taken names, so the order of the two calls and
 * of the draws within them shapes the result: an added draw changes what comes after it.
 */
#include "People.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "engine/Numbers.h"
#include "engine/Strings.h"

namespace {

constexpr int Pitcher = 8;

// The average ability level at the least and the most prestigious club of each grade. The player counts as
// level / 2.1 + 40 in a match. The run tables are steep: widening the top grade soon makes a club unbeatable.
const std::map<int, std::pair<double, double>> LevelsByGrade{
    {4, {42, 52}}, {3, {52, 63}}, {2, {62, 74}}, {1, {88, 96}}};

// First and last names are drawn from the same background.
struct Background {
    // The chance in percent that a name comes from this background.
    int Share;
    const char* FirstNames;
    const char* LastNames;
};

// The shares have to add up to 100, or a roll in DrawName could run past the last background. The
// lists are split at spaces, so each piece of text that another one follows ends with a space.
constexpr Background Backgrounds[] = {
    {58,
     "Abe Alden Amos Barrett Beau Blake Boone Brody Cal Carter Clay Cole Colby Dale Darius Dean Desmond Drew Eli "
     "Emmett "
     "Ezra Finn Floyd Gage Garrett Grady Hank Heath Holden Ike Isaiah Jace Jalen Jonah Judd Keaton Kirby Lamar Lane "
     "Levi "
     "Lyle Mack Malik Miles Nate Nico Otis Owen Parker Quinn Reid Rhett Rory Russ Sawyer Seth Silas Tate Theo Trent "
     "Tucker Vince Wade Walt Wes Wyatt Zane",
     "Abbot Ackley Ames Ashdown Bancroft Barlow Beckwith Birdsall Blythe Bramlett Brandt Burdock Calloway Carver "
     "Colfax "
     "Crandell Dabney Darrow Dunmore Eastman Ellery Fairley Farrow Finch Fenwick Gaskin Goodloe Granger Hale Harlow "
     "Hatcher Hollis Huxley Ingram Jessup Kessler Kimball Kowal Lathrop Ledford Lind Lockett Mabry Mercer Merritt Nash "
     "Norwood Novak Oakley Okafor Osei Pemberton Pike Prescott Quimby Radley Renfro Rowley Sayer Shelby Stroud Sutter "
     "Talbot Thorne Tull Underhill Vance Voss Waverly Whitlock Winslow Wooten Yardley Zeller"},
    {27,
     "Adan Alonso Amado Benicio Bruno Camilo Dario Diego Efrain Elias Emilio Esteban Fabian Gael Hector Ignacio Ismael "
     "Joaquin Lazaro Lisandro Mateo Nestor Octavio Rafa Ramiro Renzo Santos Teo Tomas Ulises",
     "Acosta Alcaraz Arriaga Barragan Bastida Becerra Cardona Cedillo Corral Duarte Escamilla Esparza Fajardo Galvan "
     "Granados Ibarra Jurado Lozano Madera Montoya Najera Olmedo Orozco Pacheco Palomo Quiroz Rendon Reyes Robledo "
     "Salcedo Solano Tejeda Urbina Valadez Zamora Zavala"},
    {9, "Daichi Haruto Hayate Itsuki Kaito Kenji Minato Naoki Ren Riku Shun Sota Takumi Yuto",
     "Aizawa Endo Fujino Hamada Hoshino Ito Kaneda Kuroki Miyake Morita Nagano Okabe Sakai Sato Shimada Takano Ueno "
     "Yano"},
    {4, "Dohyun Hajun Jiho Junseo Minjae Seojun Siwoo Taeyang", "Bae Cho Han Jang Kwon Lim Moon Nam Seo Shin Yoon"},
    {2, "Bram Joost Lars Luc Niels Remy Sven", "Dekker Faber Keller Moreau Roux Smit Visser Vogel"},
};

}  // namespace

People::People(std::uint64_t seed, std::vector<SheetRow> clubs, int abilityCount)
    : _random(seed), _clubs(std::move(clubs)), _abilityCount(abilityCount) {}

Sheet People::MakePlayers() {
    Sheet sheet("id,name_cn,name_en,Num,club,position,abilitys,Price,InitAge,NormalValue,AuctionValue,GrowType");
    for (const auto& club : _clubs) {
        // Club 7 gets the ids 701 to 716. A squad of 100 or more would run into the ids of the
        // next club.
        int id = club.Int("id") * 100;
        int shirt = 0;
        for (const int position : DrawPositions()) {
            const auto name = DrawName();
            // Moves the whole player up to 8% either way from the club's level. DrawLevels then
            // spreads the single abilities around that.
            const double level = ClubLevel(club) * _random.Range(0.92F, 1.08F);
            const auto levels = DrawLevels(level);
            // The level is rounded before it is multiplied, so a level of 50.4 and a base of 1000
            // give 50000.
            const int price = engine::RoundToInt(level) * club.Int("SalaryBase");
            // Each step is at least 1, so shirt numbers rise through the squad and none is given
            // twice in a club.
            shirt += _random.Range(1, 6);
            sheet.Add(++id, name, name, shirt, club.Int("id"), position, levels, price, _random.Range(18, 35), price,
                      engine::RoundToInt(level), 1);
        }
    }
    return sheet;
}

Sheet People::MakeCoaches() {
    Sheet sheet("id,name_cn,name_en,Ability1,Ability2,Ability3,Ability4,Ability5,Ability6,FormationLevel");
    for (const auto& club : _clubs) {
        const auto name = DrawName();
        std::vector<int> levels(6);
        // A coach's abilities differ from the club's level by points, not by a share as the
        // players' do.
        std::ranges::generate(levels, [&] { return engine::RoundToInt(ClubLevel(club)) + _random.Range(-8, 9); });
        // The six joined levels are one argument but fill the six Ability columns through their
        // commas. The last value turns the grade round: grade 1 gives 4 and grade 4 gives 1.
        sheet.Add(club.Int("coach"), name, name, fmt::join(levels, ","), 5 - club.Int("Grade"));
    }
    return sheet;
}

// Places the club between the two levels of its grade in proportion to its prestige. In grade 2,
// with prestiges from 100 to 300, a club at 150 stands at 0.25 and gets 62 + 12 * 0.25 = 65. The
// club has to be one of _clubs, so that there is a prestige to compare, and a grade without levels
// throws.
double People::ClubLevel(const SheetRow& club) const {
    std::vector<double> prestiges;
    for (const auto& rival : _clubs) {
        if (rival.Int("Grade") == club.Int("Grade")) prestiges.push_back(rival.Number("prestige"));
    }
    const auto [least, most] = std::ranges::minmax(prestiges);
    // A club alone in its grade, or among equals, gets the middle, which also avoids dividing by
    // zero.
    const double standing = most > least ? (club.Number("prestige") - least) / (most - least) : 0.5;
    const auto [low, high] = LevelsByGrade.at(club.Int("Grade"));
    return low + (high - low) * standing;
}

// Every position once, two more pitchers, and rivals at four other positions.
std::vector<int> People::DrawPositions() {
    std::vector<int> positions(10);
    std::iota(positions.begin(), positions.end(), 1);
    auto contested = positions;
    // Keeps the extra draws away from the pitchers, who number three already.
    std::erase(contested, Pitcher);
    positions.insert(positions.end(), 2, Pitcher);
    for (int i = 0; i < 4; ++i) {
        const auto drawn = contested.begin() + _random.Range(0, static_cast<int>(contested.size()));
        positions.push_back(*drawn);
        // A drawn position leaves the list, so the four rivals go to four different positions: 10
        // + 2 + 4 = 16 players.
        contested.erase(drawn);
    }
    return positions;
}

std::string People::DrawLevels(double average) {
    std::vector<int> levels(static_cast<std::size_t>(_abilityCount));
    // A level of 60 gives abilities from 51 to 69.
    std::ranges::generate(levels, [&] { return engine::RoundToInt(average * _random.Range(0.85F, 1.15F)); });
    return fmt::to_string(fmt::join(levels, "|"));
}

std::string People::DrawName() {
    const auto drawFrom = [this](const char* list) {
        const auto names = engine::Strings::Split(list, ' ');
        // The roll is used as an index, so the upper bound must lie outside the draw.
        return names.at(static_cast<std::size_t>(_random.Range(0, static_cast<int>(names.size()))));
    };
    while (true) {
        const Background* background = Backgrounds;
        // Walks through the shares until the roll falls inside one. A roll of 60 leaves 2 after
        // the first 58 and lands in the second background; 90 leaves 32, then 5, and lands in the
        // third.
        for (int roll = _random.Range(0, 100); roll >= background->Share; ++background) roll -= background->Share;
        auto name = drawFrom(background->FirstNames);
        name += " " + drawFrom(background->LastNames);
        // A name already taken by a player or a coach is drawn again from the start, background
        // included. The loop needs a free name to be left.
        if (_namesTaken.insert(name).second) return name;
    }
}
