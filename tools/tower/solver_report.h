#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "checker_world.h"
#include "route_plan.h"
#include "solver_search.h"

namespace quenlit::tower {

struct SolveOptions {
  int width = 250;              // the beam's width; the sweep also runs it four times as wide
  int checkWidth = 60;          // the narrower beam of the what-if questions
  std::string planPath;         // where to write the best line as a route plan
  std::string otherWaysFolder;  // where to write the other winning ways
  int trapWidth = 0;            // the climb that asks after each mistake; 0: no trap census
  BeamLimits limits{2, 4};      // how the whole-tower beams are kept varied
  int mendWidth = 0;            // the beam that mends the beams' lines; 0: not mended
  // A line to weigh beside the searches' (a plan the checker follows, such as the last best
  // line), mended too when they are: in a tight tower the beams may find no win at all.
  std::string seedName;
  std::vector<PlanStep> seed;
};

// Solves the tower of a loaded game and reports the figures that say how hard it is; the
// exit code is 0 when the tower can be won.
int Solve(CheckerWorld& world, const SolveOptions& options, std::ostream& out);

}  // namespace quenlit::tower
