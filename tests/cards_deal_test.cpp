// The deal: faces, the stock, the order the cards fly in, and layouts that would hang it.
#include <gtest/gtest.h>

#include <set>

#include "cards/cardstate.h"
#include "cards/deal.h"
#include "cards/leveltables.h"
#include "platform/testing.h"
#include "tests/levelfixture.h"

namespace {

// Loads a layout into profile 1 as the level file would, ready for the deal.
void lay(const std::vector<FixtureCard>& cards) {
    // Positions are doubled because the file stores half pixels. The lock group is not copied, so
    // these layouts cannot test locked cards.
    LevelWords w = levelwords(cards);
    for (int slot = 1; slot <= FILESLOTS; ++slot) {
        auto at = [&](int f) { return w[static_cast<std::size_t>(recordword(slot, f))]; };
        cardkind(1, slot) = at(FIELD_KIND);
        cardparam(1, slot) = at(FIELD_PARAM);
        cardx(1, slot) = at(FIELD_X) * 2;
        cardy(1, slot) = at(FIELD_Y) * 2;
        cardturns(1, slot) = at(FIELD_TURNS);
        cardcolumn(1, slot) = at(FIELD_COLUMN);
        carddepth(1, slot) = at(FIELD_DEPTH);
    }
}

// Every rank card holds its own face, marked as held.
void expectuniquefaces() {
    std::set<int> faces;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // Special cards hold no face of the pack and would report false duplicates.
        if (!isrank(cardkind(1, slot))) continue;
        int code = facecode(slot);
        EXPECT_TRUE(faces.insert(code).second) << "face " << code << " twice";
        EXPECT_EQ(cardused(1, code), 1);
    }
}

TEST(Deal, GivesEveryRankCardItsOwnFace) {
    // The faces are random, so one round could pass by luck.
    for (int round = 0; round < 20; ++round) {
        resetboard(5);
        std::vector<FixtureCard> cards = gridlayout(7, 7);
        // Indices 0 to 15 get ranks 1 to 4, four cards each, which uses up all suits of those
        // ranks. The other 33 cards must find their faces among the remaining 36.
        for (int i = 0; i < 16; ++i) cards[static_cast<std::size_t>(i)].kind = i / 4 + 1;
        lay(cards);
        preparecards();
        expectuniquefaces();
        for (int slot = 1; slot <= 16; ++slot) EXPECT_EQ(cardkind(1, slot), (slot - 1) / 4 + 1);
    }
}

struct StockCase {
    int rankcards, specials, stock;
};

class StockSize : public ::testing::TestWithParam<StockCase> {};

// Special cards take nothing from the pack: 20 rank cards and 6 specials leave 52 - 20 = 32. They
// are dealt like the rest, so dealleft is 26.
TEST_P(StockSize, IsThePackLessTheRankCards) {
    resetboard(5);
    std::vector<FixtureCard> cards = gridlayout(5, 10);
    cards.resize(static_cast<std::size_t>(GetParam().rankcards + GetParam().specials));
    for (int i = 0; i < GetParam().specials; ++i) cards[static_cast<std::size_t>(i)].kind = KIND_FISHSLAP;
    lay(cards);
    preparecards();
    EXPECT_EQ(stockcount[1], GetParam().stock);
    EXPECT_EQ(stockstart[1], GetParam().stock);
    EXPECT_EQ(dealleft[1], GetParam().rankcards + GetParam().specials);
}

INSTANTIATE_TEST_SUITE_P(Deal, StockSize,
                         ::testing::Values(StockCase{28, 0, 24}, StockCase{20, 0, 32}, StockCase{20, 6, 32},
                                           StockCase{50, 0, 2}));

TEST(Deal, OnLevelOneEachRandomCardHasTheFaceOfItsSlot) {
    for (int round = 0; round < 3; ++round) {
        resetboard(1);
        lay(gridlayout(7, 4));
        preparecards();
        for (int slot = 1; slot <= 28; ++slot) {
            // Slot 14 gives 14 % 13 + 1 = 2 and 14 % 4 + 1 = 3. The repeated rounds show that
            // chance plays no part.
            EXPECT_EQ(cardkind(1, slot), slot % 13 + 1) << "slot " << slot;
            EXPECT_EQ(cardsuit(1, slot), slot % 4 + 1) << "slot " << slot;
        }
        EXPECT_EQ(facecode(14), 2 + 2 * 13) << "slot 14 is the 2 of suit 3";
    }
}

struct DealOrderCase {
    int x, y, order;
};

// The card at x 401 is off the grid and keeps order 0. Among the others x 400 comes before 384 and
// 16, and within a column the smaller y goes first.
TEST(Deal, RunsTheSixteenPixelGridFromTheRightEachColumnFromTheTop) {
    resetboard(5);
    const DealOrderCase cases[] = {{400, 32, 1}, {400, 48, 2}, {384, 16, 3}, {401, 32, 0}, {16, 752, 5}, {16, 16, 4}};
    for (int i = 0; i < 6; ++i) placecard(i + 1, i + 1, i + 1, 1, cases[i].x, cases[i].y);
    preparecards();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dealorder(1, i + 1), cases[i].order) << "card at " << cases[i].x << "," << cases[i].y;
}

TEST(Deal, SetsColumnBasesCountsAndCashCards) {
    resetboard(5);
    std::vector<FixtureCard> cards = gridlayout(3, 2);
    cards[0].kind = KIND_CASH;
    cards[0].param = 2;
    lay(cards);
    ScriptRandom({3});  // the first draw of the deal is the cash card's
    preparecards();
    EXPECT_EQ(cardparam(1, 1), 3) << "the file's param does not hold";
    EXPECT_EQ(maxcolumn[1], 3);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(columncount(1, c), 2);
        // The bases come from the grid in steps of 128: 80, 208 and 336. A column without cards
        // gets -1.
        EXPECT_EQ(columnx(1, c), 80 + 128 * (c - 1));
        EXPECT_EQ(columny(1, c), 96);
    }
    EXPECT_EQ(columnx(1, 4), -1);
    EXPECT_EQ(stockcount[1], 47) << "five rank cards";
}

// Layouts the level check refuses, dealt anyway: the deal must end, each face once.
TEST(Deal, FiveCardsOfOneRankGetAFreeFaceNearby) {
    resetboard(5);
    std::vector<FixtureCard> cards = gridlayout(5, 4);
    // A rank has four suits, so the fifth 7 can't have a face of its own rank and has to become a
    // 6 or an 8.
    for (int i = 0; i < 5; ++i) cards[static_cast<std::size_t>(i)].kind = 7;
    lay(cards);
    preparecards();
    expectuniquefaces();
    int sevens = 0, neighbours = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        sevens += cardkind(1, slot) == 7;
        neighbours += cardkind(1, slot) == 6 || cardkind(1, slot) == 8;
    }
    EXPECT_EQ(sevens, 4);
    EXPECT_EQ(neighbours, 1);
}

TEST(Deal, LevelOnesFixedFaceAlreadyTakenFallsBackToAFreeFace) {
    resetboard(1);
    std::vector<FixtureCard> cards = gridlayout(7, 2);
    cards[0].kind = 2;  // slot 14's face is the 2 of suit 3
    lay(cards);
    // The scripted 3 becomes suit 3 for slot 1, giving 2 + 2 * 13 = 28, the very face that slot 14
    // is meant to have.
    ScriptRandom({3});
    preparecards();
    EXPECT_EQ(facecode(1), 28);
    EXPECT_EQ(cardkind(1, 14), 2) << "the same rank, another suit";
    expectuniquefaces();
}

TEST(Deal, AFaceNearARankIsItsOwnSuitFirstThenTheNearestRank) {
    resetboard(5);
    EXPECT_EQ(freefacenear(7), 7);
    for (int suit = 1; suit <= 4; ++suit) cardused(1, 7 + 13 * (suit - 1)) = 1;
    // With the sevens gone, 6 and 8 are equally near and the lower one is chosen.
    EXPECT_EQ(freefacenear(7), 6);
    for (int code = 1; code <= 52; ++code) cardused(1, code) = code == 52 ? 0 : 1;
    // The search runs through the whole pack: from rank 1 it still finds the last free face, the
    // king of suit 4.
    EXPECT_EQ(freefacenear(1), 52);
    // A 2 marks a face as taken just as a 1 does; with none left the answer is 0.
    cardused(1, 52) = 2;
    EXPECT_EQ(freefacenear(1), 0);
}

}  // namespace
