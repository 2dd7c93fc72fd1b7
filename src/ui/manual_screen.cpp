// The monster manual: three monsters of the current floor a page, each with its numbers and
// what a fight against it would cost the hero.
#include <iterator>

#include "game/game.h"
#include "game_texts.h"
#include "ui/draw_helpers.h"
#include "ui/screens.h"
#include "ui/sprite_names.h"

namespace quenlit::ui {
namespace {

// Draws a monster manual page: a background, an Enter prompt that fades with the curtain, page
// arrows dimmed at either end, and the current page's slice of manualMonsters. DrawManual picks
// that slice for the one-based page and stacks each entry kEntryHeight lower. DrawEntry sets the
// fixed labels and the monster's values at offsets from that height.
constexpr float kEntryHeight = 136;
constexpr float kDimmed = 0.3f;
constexpr float kFontSize = 17;

struct Label {
  float x, y;
  const char* text;
};
constexpr Label kEntryLabels[] = {
    {247, 57, texts::kManualName},    {295, 89, texts::kHealthLabel},
    {358, 89, texts::kAttackLabel},   {435, 89, texts::kDefenceLabel},
    {515, 89, texts::kAgilityLabel},  {295, 136, texts::kManualStrikes},
    {389, 136, texts::kManualDamage}, {481, 136, texts::kManualExperience},
    {538, 136, texts::kManualGold}};

void DrawEntry(const Game& game, int32_t id, float y) {
  // An id the world has no monster for falls back to a value-initialized Monster, so its entry
  // still draws its labels and picture.
  static const Monster kUnknown{};
  const Monster* kind = game.world.FindMonster(id);
  const Monster& m = kind != nullptr ? *kind : kUnknown;

  for (const Label& label : kEntryLabels) {
    DrawTextAt(game, kBrushFont, kFontSize, label.x, label.y + y, label.text, CD2DGraphics::kWhite);
  }
  game.graphics.DrawRectangle(250, 95 + y, 284, 129 + y, 2);

  const auto value = [&](float x, float top, const std::string& text, uint32_t rgb) {
    DrawTextAt(game, kBrushFont, kFontSize, x, top + y, text, rgb);
  };
  value(295, 57, m.name, RGB(221, 253, 210));
  value(295, 112, Format("%-3d", m.hp), RGB(102, 255, 0));
  value(358, 112, Format("%-3d", m.attack), RGB(200, 51, 200));
  value(435, 112, Format("%-3d", m.defend), RGB(255, 153, 102));
  value(515, 112, Format("%-3d", m.swift), RGB(0, 153, 0));
  value(295, 164, Format("%-3d", m.combo), RGB(0, 147, 196));
  // A monster the hero cannot hurt has no cost to estimate.
  const int32_t damage = game.EstimateDamage(id);
  value(389, 164, damage == -1 ? texts::kDamageUnknown : Format("%-3d", damage), RGB(255, 0, 0));
  value(481, 164, Format("%-3d", m.exp), RGB(102, 255, 255));
  value(538, 164, Format("%-3d", m.gold), RGB(255, 255, 0));

  const std::string picture = MonsterPicture(game, id, game.frameClock.spritePhase);
  if (!picture.empty()) DrawPicture(game, picture, 251, 96 + y, 32, 32);
}

}  // namespace

void DrawManual(const Game& game) {
  DrawPicture(game, "Dback", 230, 35, 446, 446, 1, {800, 800});
  game.graphics.DrawText(kPlainFont, 23, 591, 444, 814, 569, texts::kEnterPrompt, false, false,
                         game.curtain.fadeLevel);
  // Pages count from 1: page 1 dims the left arrow, and a page at or past manualPageCount dims the
  // right one.
  const bool firstPage = game.manual.manualPage < 2;
  const bool lastPage = game.manual.manualPage >= game.manual.manualPageCount;
  DrawPicture(game, "leftarrow", 594, 419, 25, 25, firstPage ? kDimmed : 1, {50, 50});
  DrawPicture(game, "rightarrow", 639, 419, 25, 25, lastPage ? kDimmed : 1, {50, 50});

  // Page 2 skips kEntriesPerPage entries. Page 0 gives a negative skip and a page past the list
  // gives one out of range; either way no entries are drawn.
  const int skipped = ManualRecord::kEntriesPerPage * (game.manual.manualPage - 1);
  if (skipped < 0 || skipped >= static_cast<int>(game.manual.manualMonsters.size())) return;
  auto id = std::next(game.manual.manualMonsters.begin(), skipped);
  // manualPageEntries caps this page's entries, and the end check stops a short last page.
  for (int i = 0; i < game.manual.manualPageEntries && id != game.manual.manualMonsters.end();
       ++i, ++id) {
    // Entry i sits 136·i units lower, so the third entry (i = 2) is drawn 272 below the first.
    DrawEntry(game, *id, kEntryHeight * static_cast<float>(i));
  }
}

}  // namespace quenlit::ui
