#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "solver_model.h"

namespace quenlit::tower {

// A line of play: every move from the start, the free ones included, and where it ends.
struct SolverLine {
  std::vector<SolverAction> actions;
  SolverState end;
};

struct SearchResult {
  std::optional<SolverLine> best;  // the winning line that keeps the most health
  // The best win for each set of blue and red doors opened: ways that differ in their choices.
  std::map<std::vector<int>, SolverLine> waysByDoors;
  int64_t states = 0;  // states weighed
};

// How promising a state looks: its health, less a share of what the monsters still standing
// would cost at its numbers, plus what its keys and gold may buy.
int64_t Promise(const TowerModel& model, const SolverState& state);

// How a beam is kept varied: states ranked by promise alone crowd into a few kinds of line.
struct BeamLimits {
  int floorShare = 1;   // no highest floor reached takes more than 1/floorShare of the beam
  int sameNumbers = 0;  // no set of numbers keeps more than this many states; 0: no limit
};

// Beam search over the whole tower: from the state, each round makes every allowed move of
// every kept state (a door, a fight), takes what comes free and spends the gold, merges states
// that cleared the same objects with the same purchases (keeping the healthier) and keeps the
// width most promising, no set of keys in hand taking more than a quarter of them, and within
// the limits. A set of numbers is the attack, defence, gold, keys and highest floor reached.
SearchResult BeamSearch(const TowerModel& model, const SolverLine& from, int width,
                        BeamLimits limits = {});

// The climbing search: floor by floor, a beam that may act only up to the floor being climbed,
// and of all the states it meets that reach the next floor's stairs the width most promising
// carry on to the next floor.
SearchResult ClimbSearch(const TowerModel& model, int width);
// The same from a line already made: the floors it has left behind still hold what it did not
// take there.
SearchResult ClimbSearch(const TowerModel& model, const SolverLine& from, int width);

// Mends a line: from every decision of it (a door or a fight that costs something) a beam of
// the width searches again, and a better line found there replaces it and is mended in turn,
// until no decision leads to a better one. Beams started from different lines mostly end on
// the same mended line, where their own results scatter with their width. A line that does not
// win (a plan that stops where a change to the tower made a move impossible) is mended all the
// same: any win found from its decisions, or from where it stops, is better. The moves before
// firstMove stay as they are: no search starts before it.
SearchResult Mend(const TowerModel& model, const SolverLine& line, int width,
                  BeamLimits limits = {}, size_t firstMove = 0);

// The line that starts the game and takes what comes free.
SolverLine StartLine(const TowerModel& model);

// The line's moves played from the start as far as each is allowed where the line makes it:
// the same line under other rules may stop early.
SolverLine PlayAsFarAsAllowed(const TowerModel& model, const std::vector<SolverAction>& actions);

// The line's moves replayed from the start, with the state after each; nothing when a move is
// not allowed where the line makes it.
std::optional<std::vector<SolverState>> Replay(const TowerModel& model,
                                               const std::vector<SolverAction>& actions);

}  // namespace quenlit::tower
