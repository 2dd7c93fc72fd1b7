// The map view and the status panel under every game screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/key_codes.h"
#include "ui_recorder.h"

namespace quenlit::test {
namespace {

using CallKind = DrawCall::Kind;

// Checks the draw order of one frame. The target is cleared to grey 0x808080 and the background
// fills 981 x 621. Then come the floor label, the hero, the frame rectangle and the status panel,
// and the running opening animation is drawn last of all.
TEST(UiMapView, LayersComeInOrderOnAGreyTarget) {
  UiWorld world;
  for (const char* name : {"backbig", "floor", "hero1d", "infoback", "key1", "gold"})
    world.Picture(name);
  world.Running("opendoor1");
  world.Draw();
  const auto& calls = world.canvas.calls;
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].kind, CallKind::Clear);
  EXPECT_EQ(calls[0].rgb, 0x808080u);
  EXPECT_EQ(calls[1].what, "backbig");
  ExpectBox(&calls[1], {0, 0, 981, 621});

  const int label = world.IndexOf("娥   1F");
  const int hero = world.IndexOf("hero1d");
  const int panel = world.IndexOf("infoback");
  const int opening = world.IndexOf("opendoor1");
  int frame = -1;
  // This keeps the index of the last Rectangle call drawn. If no rectangle is drawn, frame stays
  // -1 and the ordering checks below fail.
  for (size_t i = 0; i < calls.size(); ++i)
    if (calls[i].kind == CallKind::Rectangle) frame = static_cast<int>(i);
  EXPECT_LT(1, label);
  EXPECT_LT(label, hero);
  EXPECT_LT(hero, frame);
  EXPECT_LT(frame, panel);
  EXPECT_LT(panel, opening);
  // The opening animation must be the very last call, so it lies over the map, the frame and the
  // panel.
  EXPECT_EQ(opening, static_cast<int>(calls.size()) - 1);

  // The cells span x 230 to 678 (230 + 14 * 32 = 678). The frame sits one pixel outside them, at
  // 229, with a line width of 3.
  ExpectBox(&calls[frame], {229, 34, 678, 483});
  EXPECT_FLOAT_EQ(calls[frame].size, 3);
  // The four-tile strip behind the label, then one floor tile per cell of the empty floor.
  const auto pictures = world.Pictures();
  // The 196 tiles are the 14 x 14 cells of an empty floor, each drawing one floor tile. The 4 are
  // the strip behind the label.
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "floor"), 4 + 196);
  const DrawCall* strip = world.Find("floor");
  // The first floor call is the strip's first tile, one 32-pixel tile at x 390, so the strip is
  // drawn before any cell.
  ExpectBox(strip, {390, 0, 422, 32});
}

// Floors 1 and up pad the number to three characters. Floors 0 and below write B and pad the
// number to two characters, so -3 keeps its minus sign.
TEST(UiMapView, FloorLabelReadsBasementsBelowTheFirstFloor) {
  const std::pair<int, const char*> cases[] = {
      {1, "娥   1F"}, {12, "娥  12F"}, {0, "娥 B 0F"}, {-3, "娥 B-3F"}};
  for (const auto& [floor, text] : cases) {
    UiWorld world;
    world.hero.floor = floor;
    world.Draw();
    const DrawCall* label = world.Find(text);
    ASSERT_NE(label, nullptr) << "floor " << floor;
    EXPECT_EQ(label->family, "宋体");
    EXPECT_FLOAT_EQ(label->size, 18);
    EXPECT_EQ(label->rgb, 0xFFFFFFu);
    // Every floor uses the same box, so the label's position does not depend on how long the
    // number is.
    ExpectBox(label, {422, 5, 590, 153});
  }
}

TEST(UiMapView, CellsShowTheirPicturesAndMonstersStandOnTheBackground) {
  UiWorld world;
  world.AddMonster(5, "绿头怪", 50, 20, 1);
  // Cell (row, column) maps to x = 230 + 32 * column and y = 35 + 32 * row, so (2, 3) lands at
  // 326, 99.
  world.SetCell(2, 3, 5);     // a monster of the table
  world.SetCell(2, 4, 7);     // a monster id the table lacks
  world.SetCell(2, 5, 50);    // a byte without any picture
  world.SetCell(0, 0, 255);   // wall
  world.SetCell(13, 13, 72);  // old man
  for (const char* name : {"floor", "wall", "oldman_1", "oldman_2", "Monster5_1", "Monster5_2"})
    world.Picture(name);
  // With the phase set, monsters show their _1 picture while the old man shows _2. The two kinds
  // alternate in opposite frames.
  world.game.frameClock.spritePhase = true;
  world.Draw();

  ExpectBox(world.Find("wall"), {230, 35, 262, 67});
  ExpectBox(world.Find("Monster5_1"), {326, 99, 358, 131});
  ExpectBox(world.Find("oldman_2"), {646, 451, 678, 483});
  EXPECT_FALSE(world.Shows("Monster5_2"));
  EXPECT_FALSE(world.Shows("oldman_1"));
  const auto pictures = world.Pictures();
  // 196 cells less the five set above, and the four tiles of the label strip.
  EXPECT_EQ(std::count(pictures.begin(), pictures.end(), "floor"), 191 + 4);

  world.game.frameClock.spritePhase = false;
  world.Draw();
  EXPECT_TRUE(world.Shows("Monster5_2"));
  EXPECT_TRUE(world.Shows("oldman_1"));
}

TEST(UiMapView, HeroWalksAtTheSpriteClockWhileTheArrowIsHeldAndFreezesOnPause) {
  UiWorld world;
  for (const char* name : {"hero1u", "hero1wu1", "hero1wu2"}) world.Picture(name);
  world.hero.facing = Direction::Up;
  // Row 4 and column 2 put the hero at 230 + 2 * 32 = 294 and 35 + 4 * 32 = 163.
  world.hero.SetPosition(4, 2);
  world.game.keys.keyDown[vk::kUp] = 1;

  world.Draw(1.0f);  // a third of a second has passed: the phase flips to set
  ExpectBox(world.Find("hero1wu1"), {294, 163, 326, 195});
  world.Draw(1.2f);  // too early for the next flip
  EXPECT_TRUE(world.Shows("hero1wu1"));
  world.Draw(1.34f);
  EXPECT_TRUE(world.Shows("hero1wu2"));

  world.game.screen = GameScreen::Paused;
  // While the screen is paused the walk frame stays as it was, even though 0.36 s have passed
  // since the last flip.
  world.Draw(1.7f);
  EXPECT_TRUE(world.Shows("hero1wu2"));
  world.game.screen = GameScreen::Map;
  // 2.1 comes 0.76 s after the flip at 1.34, more than two thirds of a second, yet exactly one
  // flip shows.
  world.Draw(2.1f);
  EXPECT_TRUE(world.Shows("hero1wu1"));

  // Once the arrow is released, the standing picture replaces both walk frames.
  world.game.keys.keyDown[vk::kUp] = 0;
  world.Draw(2.2f);
  EXPECT_TRUE(world.Shows("hero1u"));
  EXPECT_FALSE(world.Shows("hero1wu1"));
}

TEST(UiMapView, StatusPanelLinesUpTheHerosNumbers) {
  UiWorld world;
  Hero& hero = world.hero;
  hero.level = 3;
  hero.hp = 1520;
  hero.attack = 41;
  hero.defence = 37;
  hero.agility = 9;
  hero.exp = 260;
  world.Draw();
  const char* lines[] = {"等级:\t  3",    "体力:\t  1520", "攻击力:\t  41",
                         "防御力:\t  37", "敏捷:\t  9",    "经验值:\t  260"};
  for (int i = 0; i < 6; ++i) {
    const DrawCall* line = world.Find(lines[i]);
    ASSERT_NE(line, nullptr) << lines[i];
    EXPECT_EQ(line->family, "汉仪雁翎体简");
    EXPECT_FLOAT_EQ(line->size, 16);
    EXPECT_FALSE(line->trailing);
    // Each line sits 25 pixels below the one before, in a 150 x 100 box. For example, the sixth
    // line (i = 5) spans y 185 to 285.
    ExpectBox(line, {55, 60.0f + 25 * i, 205, 160.0f + 25 * i});
  }
}

TEST(UiMapView, KeysAndGoldPadTheirCountsAndNeverCreateCounters) {
  UiWorld world;
  // Item 225 counts for key1 and item 227 for key3. The missing key2 and gold show " 0 ", a
  // one-digit count gets a trailing space, and 123 has none.
  world.hero.items = {{225, 2}, {227, 123}};  // no blue key, no gold yet
  for (const char* name : {"key1", "key2", "key3", "gold"}) world.Picture(name);
  world.Draw();
  const char* counts[] = {" 2 ", " 0 ", " 123", " 0 "};
  const char* pictures[] = {"key1", "key2", "key3", "gold"};
  const auto& calls = world.canvas.calls;
  for (int i = 0; i < 4; ++i) {
    // Each picture is a 32 x 32 tile 33 pixels below the one above. Its count box starts 12 pixels
    // to the right and 3 pixels lower.
    ExpectBox(world.Find(pictures[i]), {53, 247.0f + 33 * i, 85, 279.0f + 33 * i});
    // The count sits beside its picture: the n-th padded count drawn belongs to the n-th line.
    const auto text = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
      // The count is found by its row and its size 24, not by its text, so a wrong count still
      // gets checked against the expected string.
      return c.kind == CallKind::Text && c.box.top == 250.0f + 33 * i && c.size == 24;
    });
    ASSERT_NE(text, calls.end());
    EXPECT_EQ(text->what, counts[i]);
    ExpectBox(&*text, {97, 250.0f + 33 * i, 247, 350.0f + 33 * i});
  }
  // Drawing the panel must not add entries to items for key2 or gold.
  EXPECT_EQ(world.hero.items.size(), 2u);
}

TEST(UiMapView, TheNewFloorShowsFromTheFrameAfterTheCurtainClosed) {
  UiWorld world;
  world.hero.SetFloor(3);
  world.game.curtain.targetFloor = 4;
  world.game.screen = GameScreen::FloorChange;
  world.game.curtain.fadeLevel = 0.99f;
  world.game.curtain.fadeRising = true;
  // The map of this frame is drawn before the curtain closes: it still shows floor 3.
  world.Draw(1.0f);
  // At fade 0.99 and rising, this frame closes the curtain and moves the hero to floor 4. The map
  // for this frame was already drawn with floor 3.
  EXPECT_EQ(world.hero.floor, 4);
  EXPECT_TRUE(world.Shows("娥   3F"));
  world.Draw(1.02f);
  EXPECT_TRUE(world.Shows("娥   4F"));
}

TEST(UiMapView, OpeningsPlayOnTheirAnchorCellAndStoppedOnesDrawNothing) {
  UiWorld world;
  world.Running("opendoor2");
  world.game.assets.sequences.at("opendoor2").SetAnchor(3, 5);
  world.Running("openjail");
  world.game.assets.sequences.at("openjail").Stop();
  world.Draw();
  // Anchor row 3 and column 5 give 230 + 5 * 32 = 390 and 35 + 3 * 32 = 131.
  ExpectBox(world.Find("opendoor2"), {390, 131, 422, 163});
  EXPECT_FALSE(world.Shows("openjail"));
}

}  // namespace
}  // namespace quenlit::test
