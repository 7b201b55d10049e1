#pragma once
// Every state a stage can reach from its start, and the flicks between them. States are numbered
// in the order a breadth-first search meets them (the start is 0, then state by state and flick by
// flick): the shortest paths the solver picks among equals, and so every answer it gives, depend on
// that order.

#include "Model.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace stagekit {

struct Edge {
    int32_t to = -1; // -1: the flick changes nothing
    bool counted = false;
    bool safe = false; // every reading of the counting rule and the hint replay agree on it
};

struct StateGraph {
    std::vector<std::array<Edge, 4>> edges; // by state number and direction
    std::vector<bool> goal;                 // the seal is on the apple: the stage is over there
    size_t states = 0;                      // distinct states found, the start included
    bool complete = true;                   // false: maxStates was reached, or the search was called off
    bool cancelled = false;                 // *cancel was set; edges and goal are then incomplete
};

// Stops adding states at maxStates; a set *cancel ends the search within a few thousand states.
StateGraph explore(const Board& board, size_t maxStates, const std::atomic<bool>* cancel);

} // namespace stagekit
