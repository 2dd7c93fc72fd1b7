/*
 * Replays a winning solver line through TowerModel::Apply to gather per-fight and per-floor
 * figures, and derives tower-wide bounds from the model alone. Figures walks the actions in order
 * and starts a new floor stay at the first action on each higher floor. IdleKinds reads the fights
 * Figures recorded, while PotionHealth and DefenceCeiling look only at the model's objects and
 * shop.
 */
#include "solver_figures.h"

#include <set>

#include "game/tiles.h"

namespace quenlit::tower {
namespace {

bool IsPotion(uint8_t code) {
  return tile::MeaningOf(code).gain.stat == tile::Gain::Health;
}

}  // namespace

int32_t PotionHealth(const TowerModel& model, int floor) {
  int32_t health = 0;
  // Counts every potion lying on the floor, whatever the variant's potion rule.
  for (const TowerObject& o : model.objects())
    if (o.floor == floor && IsPotion(o.code)) health += tile::MeaningOf(o.code).gain.amount;
  return health;
}

int32_t DefenceCeiling(const TowerModel& model) {
  SolverState state = model.Start();
  int32_t gold = state.gold;
  for (size_t i = 0; i < model.objects().size(); ++i) {
    const TowerObject& o = model.objects()[i];
    if (tile::IsMonster(o.code)) {
      gold += model.Kind(o.code).gold;
      continue;
    }
    const tile::Meaning& meaning = tile::MeaningOf(o.code);
    if (meaning.kind == tile::Kind::Door) continue;
    // Items and gifts as the game gives them; only their defence and gold matter here.
    SolverState taken = state;
    // Zeroing the copy's gold makes taken.gold after Apply exactly what this object gave; only
    // defence is carried back into the running state.
    taken.gold = 0;
    model.Apply(taken, {SolverAction::Kind::Take, static_cast<int16_t>(i), o.cell});
    state.defence = taken.defence;
    gold += taken.gold;
  }
  int32_t defence = state.defence;
  // Each purchase costs one more than the last, as in TowerModel::Price. With opening 10 and 25
  // gold, buys at 10 and 11 leave 4, which is short of 12, so defence rises by two shop steps.
  for (int32_t price = model.shop().opening; gold >= price; ++price) {
    gold -= price;
    defence += model.shop().defence;
  }
  return defence;
}

std::vector<uint8_t> IdleKinds(const TowerModel& model, const LineFigures& figures) {
  std::set<uint8_t> idle;
  for (const TowerObject& o : model.objects())
    if (tile::IsMonster(o.code)) idle.insert(o.code);
  for (const LineFight& fight : figures.fights)
    if (fight.cost > 0) idle.erase(fight.kind);
  return {idle.begin(), idle.end()};
}

LineFigures Figures(const TowerModel& model, const SolverLine& line) {
  LineFigures figures;
  SolverState state = model.Start();
  figures.budget = state.hp;
  for (int floor = 1; floor <= TowerModel::kBossFloorNumber; ++floor) {
    if (model.variant().potions) figures.budget += PotionHealth(model, floor);
    FloorFigures f;
    f.floor = floor;
    f.potionsLeft = PotionHealth(model, floor);
    figures.floors.push_back(f);
  }
  int highest = state.floor;
  figures.floors[highest - 1].arrival = state;
  for (const SolverAction& action : line.actions) {
    if (action.kind != SolverAction::Kind::Take) {
      model.Apply(state, action);
      // Any non-take action is a purchase, and one that is not BuyAttack counts as a defence buy.
      ++(action.kind == SolverAction::Kind::BuyAttack ? figures.attackBuys : figures.defenceBuys);
      continue;
    }
    const TowerObject& o = model.objects()[action.object];
    // The line counts as on a new floor from the moment it acts there first.
    while (o.floor > highest) {
      // A jump of two floors at once gives the skipped floor the current state both as its arrival
      // and as its keys on leaving.
      figures.floors[highest - 1].keysOnLeaving = state.keys;
      ++highest;
      figures.floors[highest - 1].arrival = state;
    }
    FloorFigures& here = figures.floors[o.floor - 1];
    const int32_t hpBefore = state.hp, attack = state.attack, defence = state.defence;
    model.Apply(state, action);
    if (tile::IsMonster(o.code)) {
      const int32_t cost = hpBefore - state.hp;
      figures.fights.push_back({o.floor, action.object, o.code, cost, hpBefore, attack, defence});
      here.hpLost += cost;
      ++here.fights;
      figures.totalDamage += cost;
      if (cost == 0) {
        ++here.freeFights;
        ++figures.freeFights;
      }
      if (model.IsBoss(action.object)) {
        figures.bossCost = cost;
        figures.hpBeforeBoss = hpBefore;
      }
    } else if (IsPotion(o.code)) {
      const int32_t health = tile::MeaningOf(o.code).gain.amount;
      // Potions count as taken even when the variant makes them give nothing.
      here.potionsTaken += health;
      here.potionsLeft -= health;
    }
  }
  figures.floors[highest - 1].keysOnLeaving = state.keys;
  figures.finalHp = state.hp;
  return figures;
}

}  // namespace quenlit::tower
