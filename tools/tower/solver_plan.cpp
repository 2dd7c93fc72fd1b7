/*
 * Converts between solver lines and written plans made of floor, to, buy and mark steps.
 * LineOfPlan replays parsed plan steps through TowerModel::Allowed and Apply, tracking where the
 * hero stands. PlanText goes the other way: it routes each take through stairs with a
 * breadth-first search and groups runs of purchases. Both judge walks with PathTo on FloorAt, the
 * original floor with the state's cleared objects turned to plain floor.
 */
#include "solver_plan.h"

#include <map>
#include <queue>
#include <set>
#include <sstream>

#include "game/tiles.h"
#include "pathing.h"

namespace quenlit::tower {
namespace {

struct Place {
  int floor = 0;
  Cell cell;
  // Orders by floor, row, column so places can key the search's map and sets.
  bool operator<(const Place& o) const {
    return std::tie(floor, cell.row, cell.column) < std::tie(o.floor, o.cell.row, o.cell.column);
  }
};

// A plain floor cell next to the stairs the hero stands on: he steps off and back on to take
// them again.
std::optional<Cell> StepOff(const Floor& floor, Cell stairs) {
  // Directions are tried in kDirections order, and the first plain floor neighbour is returned.
  for (const DirectionFacts& facts : kDirections) {
    const Cell next = Neighbour(stairs, facts.direction);
    if (InsideFloor(next.row, next.column) && floor.At(next.row, next.column) == tile::kFloor)
      return next;
  }
  return std::nullopt;
}

// The stairs cells to step into, in order, to get from where the hero stands to a floor where
// the target can be walked to; breadth first over floors and stairs.
std::vector<Place> StairsTo(const TowerModel& model, const SolverState& state, Place from,
                            Place target) {
  std::map<Place, std::pair<Place, Place>> cameFrom;  // landing -> (previous landing, stairs)
  std::queue<Place> open;
  open.push(from);
  std::set<Place> seen{from};
  while (!open.empty()) {
    const Place here = open.front();
    open.pop();
    // The state stays fixed for the whole search, so every floor is seen with the same objects
    // cleared.
    const Floor floor = FloorAt(model, state, here.floor);
    // On reaching the target's floor with a path to the target, the stairs are read back through
    // cameFrom. If the hero already reaches the target, the list is empty, as it is when no route
    // exists.
    if (here.floor == target.floor && PathTo(floor, here.cell, target.cell)) {
      std::vector<Place> stairs;
      for (Place p = here; !(p.floor == from.floor && p.cell == from.cell);) {
        const auto& [previous, step] = cameFrom.at(p);
        stairs.insert(stairs.begin(), step);
        p = previous;
      }
      return stairs;
    }
    for (int row = 0; row < kFloorSize; ++row) {
      for (int column = 0; column < kFloorSize; ++column) {
        const int delta = tile::MeaningOf(floor.At(row, column)).floorChange;
        const int other = here.floor + delta;
        if (delta == 0 || other < 1 || other > TowerModel::kBossFloorNumber) continue;
        const Cell stairs{row, column};
        // Stairs under the hero count only if he can step off and back on; any other stairs must
        // be walkable to.
        if (stairs == here.cell ? !StepOff(floor, stairs) : !PathTo(floor, here.cell, stairs))
          continue;
        // Stairs land on the same cell of the next floor, and each landing is queued once.
        const Place landing{other, {row, column}};
        if (!seen.insert(landing).second) continue;
        cameFrom[landing] = {here, {here.floor, {row, column}}};
        open.push(landing);
      }
    }
  }
  return {};
}

// Where the hero stands after walking to a cell and stepping into it.
Cell StandingAfter(const Floor& floor, Cell from, Cell target) {
  const auto presses = PathTo(floor, from, target);
  Cell cell = from;
  // Every press but the last is walked; the last steps into the target and leaves the hero on the
  // cell before it. Presses Right, Right, Up from (5,5) leave him at (5,7). With no path he stays
  // at from.
  for (size_t i = 0; presses && i + 1 < presses->size(); ++i) cell = Neighbour(cell, (*presses)[i]);
  return cell;
}

}  // namespace

SolverLine LineOfPlan(const TowerModel& model, const std::vector<PlanStep>& steps,
                      std::string& error) {
  SolverLine line{{}, model.Start()};
  Place hero{line.end.floor, line.end.position};
  const auto play = [&](const SolverAction& action, const PlanStep& step) {
    // A move the model refuses records a problem and stops the replay, which returns the line made
    // so far.
    if (!model.Allowed(line.end, action)) {
      error = step.where.Problem("the line cannot make this move here");
      return false;
    }
    model.Apply(line.end, action);
    line.actions.push_back(action);
    return true;
  };
  for (const PlanStep& step : steps) {
    switch (step.kind) {
      case PlanStep::Kind::Floor:
        hero.floor = step.a;
        break;
      case PlanStep::Kind::To: {
        const Cell target{step.a, step.b};
        const int object = model.ObjectAt(hero.floor, target);
        // A cell without an uncleared object is simply walked to; the walk itself is not checked.
        if (object < 0 || line.end.Cleared(object)) {
          hero.cell = target;
          break;
        }
        const Cell from = StandingAfter(FloorAt(model, line.end, hero.floor), hero.cell, target);
        if (!play({SolverAction::Kind::Take, static_cast<int16_t>(object), from}, step))
          return line;
        // The hero now stands where Apply put him: the cell he stepped in from.
        hero = {line.end.floor, line.end.position};
        break;
      }
      case PlanStep::Kind::BuyAttack:
      case PlanStep::Kind::BuyDefence: {
        const SolverAction buy{step.kind == PlanStep::Kind::BuyAttack
                                   ? SolverAction::Kind::BuyAttack
                                   : SolverAction::Kind::BuyDefence,
                               -1,
                               {}};
        for (int i = 0; i < step.a; ++i)
          if (!play(buy, step)) return line;
        break;
      }
      case PlanStep::Kind::Up:
      case PlanStep::Kind::Down: {
        // The nearest stairs within reach, as the checker takes them; they land on the same
        // cell of the next floor.
        const bool up = step.kind == PlanStep::Kind::Up;
        const Floor floor = FloorAt(model, line.end, hero.floor);
        const uint8_t stairs = up ? tile::kStairsUp : tile::kStairsDown;
        std::optional<Cell> nearest;
        size_t shortest = 0;
        // The shortest nonempty path wins, and ties go to the earlier cell index.
        for (int index = 0; index < kFloorCells; ++index) {
          if (floor.cells[index] != stairs) continue;
          const Cell cell{index / kFloorSize, index % kFloorSize};
          const auto path = PathTo(floor, hero.cell, cell);
          if (path && !path->empty() && (!nearest || path->size() < shortest)) {
            nearest = cell;
            shortest = path->size();
          }
        }
        if (!nearest) {
          error = step.where.Problem("floor " + std::to_string(hero.floor) + ": no stairs " +
                                     (up ? "up" : "down") + " within reach");
          return line;
        }
        // Stairs land on the same cell one floor up or down.
        hero = {hero.floor + (up ? 1 : -1), *nearest};
        break;
      }
      case PlanStep::Kind::Mark:
        break;
    }
  }
  return line;
}

Floor FloorAt(const TowerModel& model, const SolverState& state, int floor) {
  Floor cells = model.OriginalFloor(floor);
  for (int index = 0; index < kFloorCells; ++index) {
    const int object = model.ObjectAt(floor, {index / kFloorSize, index % kFloorSize});
    if (object >= 0 && state.Cleared(object)) cells.cells[index] = tile::kFloor;
  }
  return cells;
}

std::string PlanText(const TowerModel& model, const SolverLine& line, const std::string& comment) {
  std::ostringstream out;
  std::istringstream lines(comment);
  for (std::string text; std::getline(lines, text);) out << "; " << text << "\n";
  SolverState state = model.Start();
  Place hero{state.floor, state.position};
  std::set<int> arrived{hero.floor}, left;
  out << "floor " << hero.floor << "\nmark floor" << hero.floor << "\n";
  // Runs of one purchase kind are written as a single count, and meeting the other kind or a take
  // writes the pending run. Attack, attack, defence, take gives buy attack 2, then buy defence 1.
  const auto flushBuys = [&](SolverAction::Kind kind, int& count) {
    if (count == 0) return;
    out << (kind == SolverAction::Kind::BuyAttack ? "buy attack " : "buy defence ") << count
        << "\n";
    count = 0;
  };
  int attacks = 0, defences = 0;
  for (const SolverAction& action : line.actions) {
    if (action.kind == SolverAction::Kind::BuyAttack) {
      flushBuys(SolverAction::Kind::BuyDefence, defences);
      ++attacks;
    } else if (action.kind == SolverAction::Kind::BuyDefence) {
      flushBuys(SolverAction::Kind::BuyAttack, attacks);
      ++defences;
    } else {
      flushBuys(SolverAction::Kind::BuyAttack, attacks);
      flushBuys(SolverAction::Kind::BuyDefence, defences);
      const TowerObject& object = model.objects()[action.object];
      for (const Place& stairs : StairsTo(model, state, hero, {object.floor, object.cell})) {
        const int to =
            stairs.floor +
            tile::MeaningOf(
                model.OriginalFloor(stairs.floor).At(stairs.cell.row, stairs.cell.column))
                .floorChange;
        // A leave mark is written the first time a floor is left upwards, and a floor mark the
        // first time a floor is reached.
        if (to > stairs.floor && left.insert(stairs.floor).second)
          out << "mark leave" << stairs.floor << "\n";
        // Arriving by stairs leaves the hero on the stairs cell, so taking those stairs again
        // starts with a step off them.
        if (stairs.cell == hero.cell) {
          const Cell off = *StepOff(FloorAt(model, state, hero.floor), hero.cell);
          out << "to " << off.row << " " << off.column << "\n";
        }
        out << "to " << stairs.cell.row << " " << stairs.cell.column << "\nfloor " << to << "\n";
        if (arrived.insert(to).second) out << "mark floor" << to << "\n";
        hero = {to, stairs.cell};
      }
      const Floor floor = FloorAt(model, state, hero.floor);
      hero.cell = StandingAfter(floor, hero.cell, object.cell);
      out << "to " << object.cell.row << " " << object.cell.column << "\n";
    }
    // Every action, purchases included, advances state so that later routes see the objects
    // cleared so far.
    model.Apply(state, action);
  }
  flushBuys(SolverAction::Kind::BuyAttack, attacks);
  flushBuys(SolverAction::Kind::BuyDefence, defences);
  return out.str();
}

}  // namespace quenlit::tower
