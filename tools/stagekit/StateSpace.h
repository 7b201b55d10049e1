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

// Four bytes: the later passes walk the edges of every state, some of them in no order, and half
// the size is half the cache they take.
struct Edge {
    int32_t to : 30 = -1; // -1: the flick changes nothing
    uint32_t counted : 1 = 0;
    uint32_t safe : 1 = 0; // every reading of the counting rule and the hint replay agree on it
};
static_assert(sizeof(Edge) == 4);

struct StateGraph {
    std::vector<std::array<Edge, 4>> edges; // by state number and direction
    std::vector<bool> goal;                 // the seal is on the apple: the stage is over there
    size_t states = 0;                      // distinct states found, the start included
    bool complete = true;                   // false: maxStates was reached, or the search was called off
    bool cancelled = false;                 // *cancel was set; edges and goal are then incomplete
};

// Stops adding states at maxStates; a set *cancel ends the search within a few thousand states.
// Up to helperThreads threads work out the flicks of states ahead of the search once it has enough
// of them waiting; the states and their numbers are the same with any number of helpers.
StateGraph explore(const Board& board, size_t maxStates, const std::atomic<bool>* cancel,
                   int helperThreads = 0);

} // namespace stagekit
