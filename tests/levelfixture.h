// Small level files for tests, laid out byte for byte as the game reads them, and a data
// folder that holds them beside the build's own data.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/levelfile.h"
#include "levels/levelcards.h"

// The cards fill slots 1, 2, ... in order (levelwords, levelbytes of the generator's writer).
using FixtureCard = LevelCard;

// columns x layers random cards; layer d lies 16 pixels below layer d - 1 and on it, and
// the layers fill the slots from the base up, so each card is drawn over the one it covers.
std::vector<FixtureCard> gridlayout(int columns, int layers);

// A temporary folder whose data/ shows every entry of the build's data folder but its
// level files, which the test writes.
class FixtureData {
public:
    FixtureData();
    ~FixtureData();
    FixtureData(const FixtureData&) = delete;
    FixtureData& operator=(const FixtureData&) = delete;
    const std::string& folder() const { return folder_; }
    std::string levelfile(int level) const;
    void writelevel(int level, const std::vector<FixtureCard>& cards) const;
    void writebytes(int level, const std::string& bytes) const;

private:
    std::string folder_;
};

class Harness;

// The game started on a fixture data folder, with profile 1 at `level` as the map would
// leave it (the mouse read, no other state).
class FixtureGame : public ::testing::Test {
protected:
    FixtureGame();
    ~FixtureGame() override;
    void startat(int level);
    // Starts at the level whose start opens `chapter` (a level file of its own written for it)
    // and lets golevel open the chapter.
    void enterchapter(int chapter);
    // The roll a chapter opens at its start, closed by its continue button.
    void closechapterroll();
    void TearDown() override;

    FixtureData data;
    // Set by a test that reads pixels or captures, before it starts the game.
    bool drawn = false;
    std::unique_ptr<Harness> game;
};

// The rules' world without a screen: profile 1 playing `level` on a 1024 x 768 board,
// with the level tables filled and every card slot empty.
void resetboard(int level);
// A free, face-up card of a kind in a column, its box at board (x, y).
void placecard(int slot, int kind, int column, int depth, int x, int y);
