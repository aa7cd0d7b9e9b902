#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "util/fileio.h"

// Applies a blank tileset to the level, in place, in every round; its files are named after name.
void RunApplyTileset(benchmark::State& state, const vetra::Bytes& levelBytes, const std::string& name);
