// SPDX-FileCopyrightText: 2026 The Vantor table aids developers
// SPDX-License-Identifier: MIT

// Both programs as one module for the browser pages: Broadside.html and
// Helmplot.html load the same .js and .wasm, so a tablet downloads Qt once,
// and each page starts the program it is for by naming it as the start
// argument (web/page.js). On a computer each program is its own executable
// (gunnery_ui/main.cpp, movement_ui/main.cpp).
#include <cstdio>
#include <string_view>

#include "gunnery_ui/startup.h"
#include "movement_ui/startup.h"

int main(int argc, char* argv[]) {
  const vantor::ProgramRun programs[] = {
      vantor::Runnable(vantor::kBroadsideProgram),
      vantor::Runnable(vantor::kHelmplotProgram)};
  const std::string_view wanted = argc > 1 ? argv[1] : "";
  for (const vantor::ProgramRun& program : programs) {
    if (wanted != program.record.name) continue;
    // The program sees the arguments it would see started on its own:
    // its path, then whatever followed its name.
    argv[1] = argv[0];
    return vantor::RunProgram(argc - 1, argv + 1, program);
  }
  std::fprintf(stderr, "Start with the program to run: %s or %s\n",
               programs[0].record.name, programs[1].record.name);
  return 2;
}
