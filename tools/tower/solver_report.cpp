/*
 * Runs several searches for a winning line up the tower and prints figures that say how hard the
 * tower is. Solve tries a beam at the given width, a beam four times as wide and a floor-by-floor
 * climb, then optionally mends the beams' lines and weighs a seed plan. It keeps the result whose
 * line ends with the most health and reports on that line. Later sections rebuild the model under
 * other rules through WhatIf and bisect the starting health in LowestStart. Plans for the best
 * line and for other winning ways are written only when a path or folder is given.
 */
#include "solver_report.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <set>

#include "data/monster.h"
#include "game/tiles.h"
#include "greedy_players.h"
#include "pathing.h"
#include "solver_figures.h"
#include "solver_plan.h"
#include "solver_search.h"
#include "trap_census.h"

namespace quenlit::tower {
namespace {

constexpr int kTop = TowerModel::kBossFloorNumber;

// A zero whole gives 0.0 rather than dividing by zero; part 3 of whole 8 prints "37.5 %".
std::string Percent(int64_t part, int64_t whole) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << (whole ? 100.0 * part / whole : 0.0) << " %";
  return text.str();
}

std::string Margin(const SearchResult& result) {
  return result.best ? std::to_string(result.best->end.hp) : "no win";
}

// A search without a win counts as -1, so it ranks below any win that ends with zero or more
// health.
int32_t HpOf(const SearchResult& result) {
  return result.best ? result.best->end.hp : -1;
}

// Monsters are named by their kind and other tiles by their tile meaning, followed by the floor
// and the cell.
std::string ObjectText(const TowerModel& model, int object) {
  const TowerObject& o = model.objects()[object];
  const std::string what =
      tile::IsMonster(o.code) ? model.Kind(o.code).name : tile::MeaningOf(o.code).name;
  return what + " at " + std::to_string(o.floor) + " " + CellText(o.cell);
}

// The best of the searches under other rules, at the narrower width: the two searches, and the
// best line played as far as the rules allow and mended from every decision it makes there (in
// a tight tower the searches alone may find no win even under the game's own rules).
SearchResult WhatIf(Game& game, RuleVariant variant, int width, BeamLimits limits,
                    const SolverLine& best) {
  // Each call builds a fresh model of the game under the variant, so every question is searched
  // from scratch.
  const TowerModel model(game, variant);
  // The third search replays the best line's actions only as far as the variant allows them and
  // mends from there, so an answer exists even when neither search alone finds a win.
  const SearchResult results[] = {
      ClimbSearch(model, width), BeamSearch(model, StartLine(model), width, limits),
      Mend(model, PlayAsFarAsAllowed(model, best.actions), width, limits)};
  // std::max_element returns the first of equal maxima, so a tie goes to the climb, then to the
  // beam.
  return *std::max_element(
      std::begin(results), std::end(results),
      [](const SearchResult& a, const SearchResult& b) { return HpOf(a) < HpOf(b); });
}

// The lowest starting health with which a search still wins, by bisection.
int32_t LowestStart(Game& game, int32_t known, int width, BeamLimits limits,
                    const SolverLine& best) {
  // The loop keeps low as a losing health and high as a winning one; it stops once they are 10 or
  // less apart. The answer can therefore exceed the true lowest winning health by up to 10. Each
  // step runs three searches, so a known health of 1000 takes about seven steps.
  int32_t low = 0, high = known;  // low loses, high wins
  while (high - low > 10) {
    const int32_t middle = (low + high) / 2;
    if (WhatIf(game, {middle, true, ShopRule::Both}, width, limits, best).best) {
      high = middle;
    } else {
      low = middle;
    }
  }
  // When known is 10 or less, the loop never runs and known is returned untested.
  return high;
}

// The best win of each set of blue and red doors within a quarter of the best margin, as plans.
void WriteOtherWays(const TowerModel& model, const SearchResult& result, int32_t best,
                    const std::string& folder, std::ostream& out) {
  std::vector<const SolverLine*> ways;
  // A way that opens every door the best line opens, and more, differs only in where it spends
  // the keys the best line has to spare; one that leaves a door out chose another way through.
  const std::vector<int> bestDoors = model.ColouredDoorsOpened(result.best->end);
  int otherChoices = 0;
  for (const auto& [doors, line] : result.waysByDoors) {
    // This keeps lines with at least three quarters of the best margin, in integer arithmetic.
    // With best 400, health 299 is dropped (1196 < 1200) and 300 is kept. The best line's own door
    // set passes too.
    if (4 * line.end.hp < 3 * best) continue;
    ways.push_back(&line);
    // std::includes needs both door lists sorted in ascending order.
    if (!std::includes(doors.begin(), doors.end(), bestDoors.begin(), bestDoors.end()))
      ++otherChoices;
  }
  out << "\nWinning lines within 25 % of the best margin that open other blue and red doors: "
      << ways.size() << ", of which " << otherChoices << " leave out a door the best line opens\n";
  // The best few are shown and written; the count says how many there are.
  constexpr size_t kShown = 5;
  // std::sort is not stable, so lines with equal margins may appear in either order.
  std::sort(ways.begin(), ways.end(),
            [](const SolverLine* a, const SolverLine* b) { return a->end.hp > b->end.hp; });
  ways.resize(std::min(ways.size(), kShown));
  for (size_t i = 0; i < ways.size(); ++i) {
    std::string doors;
    for (const int door : model.ColouredDoorsOpened(ways[i]->end))
      doors += " " + ObjectText(model, door);
    out << "  margin " << ways[i]->end.hp << ":" << doors << "\n";
    // With no folder the ways are only listed.
    if (folder.empty()) continue;
    // Files are numbered by rank from way_1, and an older file of the same name is overwritten.
    std::ofstream plan(folder + "/way_" + std::to_string(i + 1) + ".txt",
                       std::ios::binary | std::ios::trunc);
    plan << PlanText(model, *ways[i],
                     "A winning line of the solver that opens these blue and red doors:\n" + doors +
                         "\nMargin " + std::to_string(ways[i]->end.hp) + ".");
  }
}

// The line's irreversible mistakes, decision by decision, and how the game shows each.
void ReportTraps(const TowerModel& model, const SolverLine& line, int width, std::ostream& out) {
  const TrapCensus census = CountTraps(model, line, width);
  // Sets count each floor, decision and object once, however many traps share it.
  std::set<int> floors, decisions, moves;
  size_t warned = 0;
  for (const Trap& trap : census.traps) {
    floors.insert(model.objects()[trap.object].floor);
    decisions.insert(trap.decision);
    moves.insert(trap.object);
    warned += trap.warning.empty() ? 0 : 1;
  }
  out << "\nTraps (the line carried on past each move, and mended at width " << width << "): of "
      << census.alternatives << " other doors and fights at the line's " << census.decisions
      << " decisions, " << census.traps.size() << " leave no win (" << moves.size()
      << " different doors and fights), at " << decisions.size() << " decisions, on floors";
  for (const int floor : floors) out << " " << floor;
  out << "; the game warns of " << warned
      << " (keys short on the door's floor, or the manual's estimate at 40 % of the health or "
         "more)\n";
  // Consecutive traps of one decision share a single "decision N:" heading and are joined by ";".
  // This relies on the census listing traps grouped by decision.
  int shown = 0;
  for (const Trap& trap : census.traps) {
    if (trap.decision != shown) out << (shown ? "\n" : "") << "  decision " << trap.decision << ":";
    out << (trap.decision == shown ? ";" : "") << " " << ObjectText(model, trap.object)
        << (trap.warning.empty() ? "" : " [" + trap.warning + "]");
    shown = trap.decision;
  }
  // The closing newline is written only when some trap line was printed.
  if (shown) out << "\n";
}

// The clock starts when a Timer is built; steady_clock is unaffected by changes to the wall clock.
class Timer {
 public:
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

int Solve(CheckerWorld& world, const SolveOptions& options, std::ostream& out) {
  const TowerModel model(world.game());
  out << "Solving floors 1 to " << kTop << ": " << model.objects().size()
      << " objects to take, open or fight\n";

  // The searches and the sweep of the beam's width, each timed.
  const auto timed = [&out](const std::string& name, auto search) {
    const Timer time;
    SearchResult result = search();
    out << name << ": margin " << Margin(result) << " (" << result.states << " states, "
        << std::setprecision(3) << time.Seconds() << " s)\n";
    return result;
  };
  const int width = options.width;
  const SearchResult beam = timed("Beam search, width " + std::to_string(width), [&] {
    return BeamSearch(model, StartLine(model), width, options.limits);
  });
  const SearchResult wide = timed("Beam search, width " + std::to_string(4 * width), [&] {
    return BeamSearch(model, StartLine(model), 4 * width, options.limits);
  });
  const SearchResult climb = timed("Climbing search floor by floor, width " + std::to_string(width),
                                   [&] { return ClimbSearch(model, width); });
  // Each beam's line mended, when asked: the beams' own results scatter with their width.
  const auto mendLine = [&](const SolverLine& line) {
    return timed(
        "  its line mended from every decision at width " + std::to_string(options.mendWidth),
        [&] { return Mend(model, line, options.mendWidth, options.limits); });
  };
  const auto mend = [&](const SearchResult& search) {
    // Without a mending width, or when the search found no win, the search's result is used as it
    // stands.
    if (options.mendWidth == 0 || !search.best) return search;
    return mendLine(*search.best);
  };
  const SearchResult beamMended = mend(beam);
  const SearchResult wideMended = mend(wide);
  const SearchResult seeded = [&] {
    // No seed name means an empty result with no best line, which never wins the comparison below.
    if (options.seedName.empty()) return SearchResult{};
    std::string error;
    const SolverLine line = LineOfPlan(model, options.seed, error);
    if (line.end.won) {
      out << "The line of " << options.seedName << ": margin " << line.end.hp << "\n";
    } else {
      // Where the line stops, its decisions can still lead to a win.
      out << "The line of " << options.seedName
          << " does not win: " << (error.empty() ? "the demon king still stands" : error) << "\n";
    }
    SearchResult seed;
    // Only a winning seed counts as a result by itself. A losing one can still yield a win through
    // mending, which searches from each of its decisions and from where it stops.
    if (line.end.won) seed.best = line;
    return options.mendWidth == 0 ? seed : mendLine(line);
  }();

  // Each candidate replaces the current best only with strictly more health, so ties favour the
  // earlier ones in the order wide, beam, climb, seed.
  const SearchResult* best = &wideMended;
  for (const SearchResult* r : {&beamMended, &climb, &seeded})
    if (HpOf(*r) > HpOf(*best)) best = r;
  if (!best->best) {
    out << "No search wins the tower.\n";
    // An exit code of 1 tells the caller that no search won.
    return 1;
  }
  const SolverLine& line = *best->best;
  const LineFigures f = Figures(model, line);
  out << "Budget B = " << f.budget << " (starting health and every potion)\n";
  // How far apart two searches' margins are, in the budget's terms; a search that finds no win
  // cannot be compared.
  const auto apart = [&](const SearchResult& a, const SearchResult& b) {
    if (!a.best || !b.best) return std::string("nothing (one finds no win)");
    return Percent(std::abs(HpOf(a) - HpOf(b)), f.budget);
  };
  out << "Best line: margin " << f.finalHp << " = " << Percent(f.finalHp, f.budget)
      << " of B; searches agree within " << apart(wideMended, climb)
      << " (wide beam against climb); quadrupling the beam moves it "
      << apart(wideMended, beamMended) << (options.mendWidth ? " (both mended)\n" : "\n");

  if (!options.planPath.empty()) {
    std::ofstream plan(options.planPath, std::ios::binary | std::ios::trunc);
    plan << PlanText(model, line,
                     "The best line the solver finds (quenlit-tower solve), as a plan for\n"
                     "\"quenlit-tower check\". The checker turns it into tower/route.sim.");
  }

  out << "\nFloor by floor (arrival numbers; health lost; fights and free fights; potions taken "
         "and left; keys on leaving):\n";
  // Each row shows the state on arrival, and its health lost as a share of all damage along the
  // line.
  for (const FloorFigures& floor : f.floors) {
    const SolverState& a = floor.arrival;
    out << "  " << floor.floor << ": hp " << a.hp << " atk " << a.attack << " def " << a.defence
        << " gold " << a.gold << " keys " << a.keys[0] << "/" << a.keys[1] << "/" << a.keys[2]
        << "; lost " << floor.hpLost << " (" << Percent(floor.hpLost, f.totalDamage) << "); fights "
        << floor.fights << ", free " << floor.freeFights << "; potions " << floor.potionsTaken
        << " taken, " << floor.potionsLeft << " left; keys " << floor.keysOnLeaving[0] << "/"
        << floor.keysOnLeaving[1] << "/" << floor.keysOnLeaving[2] << "\n";
  }
  out << "Fights " << f.fights.size() << ", free " << f.freeFights << " ("
      << Percent(f.freeFights, f.fights.size()) << "); shop: attack " << f.attackBuys
      << ", defence " << f.defenceBuys << "\n";
  out << "Demon king: costs " << f.bossCost << " of " << f.hpBeforeBoss << " ("
      << Percent(f.bossCost, f.hpBeforeBoss) << "), leaves " << f.finalHp << "\n";
  int32_t costliest = 0;
  // Starting from 0, the costliest fight is labelled as the king whenever its cost equals the
  // king's. That label also appears when another fight costs exactly the same.
  for (const LineFight& fight : f.fights) costliest = std::max(costliest, fight.cost);
  out << "Costliest fight: " << costliest << (costliest == f.bossCost ? " (the king)" : "") << "\n";
  out << "Kinds that cost the line nothing:";
  const std::vector<uint8_t> idle = IdleKinds(model, f);
  for (const uint8_t kind : idle) out << " " << model.Kind(kind).name;
  out << (idle.empty() ? " none\n" : "\n");
  out << "Fights of the line:\n";
  for (const LineFight& fight : f.fights)
    out << "  " << ObjectText(model, fight.object) << ": " << fight.cost << " of " << fight.hpBefore
        << " (attack " << fight.attack << ", defence " << fight.defence << ")\n";

  const int32_t ceiling = DefenceCeiling(model);
  // The king is read from the unchanged top floor at the fixed boss cell.
  const Monster& king = model.Kind(model.OriginalFloor(kTop).At(tile::kBossRow, tile::kBossColumn));
  // A positive gap means the king still deals damage at the highest defence the hero can reach.
  out << "Highest reachable defence: " << ceiling << "; the king's attack " << king.attack << " ("
      << king.attack - ceiling << " above)\n";
  const int32_t floor9 = PotionHealth(model, kTop);
  // The budget minus the starting health is the health of all potions together.
  out << "Potions on floor " << kTop << ": " << floor9 << " of " << f.budget - model.Start().hp
      << " (" << Percent(floor9, f.budget - model.Start().hp) << ")\n";

  out << "\nWhat if (searches of width " << options.checkWidth << "):\n";
  // An empty starting health keeps the game's own, the flag says whether potions count, and the
  // last field selects what the shop sells.
  const std::pair<const char*, RuleVariant> variants[] = {
      {"without the potions", {std::nullopt, false, ShopRule::Both}},
      {"from 800 health", {800, true, ShopRule::Both}},
      {"with a shop selling only attack", {std::nullopt, true, ShopRule::AttackOnly}},
      {"with a shop selling only defence", {std::nullopt, true, ShopRule::DefenceOnly}},
  };
  for (const auto& [name, variant] : variants)
    out << "  " << name << ": margin "
        << Margin(WhatIf(world.game(), variant, options.checkWidth, options.limits, line)) << "\n";
  out << "  lowest starting health that still wins: "
      << LowestStart(world.game(), model.Start().hp, options.checkWidth, options.limits, line)
      << "\n";
  // A mage strikes through any defence, so the climb should have to meet some of them late.
  constexpr int kLateFloor = 6;
  // Every monster on floor 6 or above whose kind has the mage ability gets its own what-if
  // question.
  for (size_t o = 0; o < model.objects().size(); ++o) {
    const TowerObject& object = model.objects()[o];
    if (object.floor < kLateFloor || !tile::IsMonster(object.code) ||
        model.Kind(object.code).ability != kMageAbility)
      continue;
    // The fourth field is the index of the object whose fight is refused.
    const RuleVariant refusing{std::nullopt, true, ShopRule::Both, static_cast<int>(o)};
    out << "  refusing the fight with " << ObjectText(model, static_cast<int>(o)) << ": margin "
        << Margin(WhatIf(world.game(), refusing, options.checkWidth, options.limits, line)) << "\n";
  }

  // The greedy players, from the start and from where the best line first reaches floor 4.
  constexpr int kGreedyGames = 100;
  constexpr int kLaterFloor = 4;
  // Entry kLaterFloor - 1 of the floor figures is the arrival at floor 4 along the best line.
  const SolverState later = f.floors[kLaterFloor - 1].arrival;
  out << "\nGreedy players, games won of " << kGreedyGames << " seeds (and the highest floor a "
      << "game ends on), from the start and from floor " << kLaterFloor
      << " as the best line reaches it (hp " << later.hp << "):\n";
  for (const GreedyPlayer& player : GreedyPlayers()) {
    // Each player plays the same number of seeded games from the start and from the later state.
    const GreedyRecord start = PlayGreedyGames(model, model.Start(), player.rule, kGreedyGames);
    const GreedyRecord fromLater = PlayGreedyGames(model, later, player.rule, kGreedyGames);
    out << "  " << player.name << ": " << Percent(start.wins, kGreedyGames) << " (floor "
        << start.highestFloor << "), " << Percent(fromLater.wins, kGreedyGames) << " (floor "
        << fromLater.highestFloor << ")\n";
  }

  // The trap census runs only when a width is given.
  if (options.trapWidth > 0) ReportTraps(model, line, options.trapWidth, out);

  // Other ways are drawn from the chosen search's own results, with the best line's margin as the
  // bar.
  WriteOtherWays(model, *best, f.finalHp, options.otherWaysFolder, out);
  return 0;
}

}  // namespace quenlit::tower
