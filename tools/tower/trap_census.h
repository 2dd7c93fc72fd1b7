#pragma once

#include <span>
#include <string>
#include <vector>

#include "solver_model.h"
#include "solver_search.h"

namespace quenlit::tower {

// A move the best line does not make at one of its decisions, after which no line wins: an
// irreversible mistake.
struct Trap {
  int decision = 0;  // which of the line's decisions (1 = its first costly door or fight)
  int object = 0;    // the move made instead
  // How the game shows it beforehand: keys short on the door's floor, or a fight the manual
  // estimates at 40 % or more of the hero's health; empty when it shows neither.
  std::string warning;
};

struct TrapCensus {
  int decisions = 0;     // the line's costly doors and fights
  int alternatives = 0;  // the other costly moves allowed at them
  std::vector<Trap> traps;
};

// Whether a win is left after the moves played: the line carried on past them (what they took
// already is passed over, a purchase the gold no longer pays for is left out, and it stops at a
// door or fight it can no longer make), or else that line mended with beams of the width from
// every decision after them and from where it stops.
bool WinLeftAfter(const TowerModel& model, const SolverLine& played,
                  std::span<const SolverAction> line, int width);

// Tries, at every decision of the line, every other door and fight allowed there, and asks
// whether a win is left: the line itself, carried on past the move, or else that line mended
// with beams of the width from every decision after the move. A search can miss a win that
// exists, so a narrow width overstates the traps.
TrapCensus CountTraps(const TowerModel& model, const SolverLine& line, int width);

}  // namespace quenlit::tower
