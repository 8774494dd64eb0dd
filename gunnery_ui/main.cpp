// Broadside: deals the gunnery cards of the Vantor naval wargame.
#include "gunnery_ui/startup.h"

int main(int argc, char* argv[]) {
  return vantor::RunProgram(argc, argv, vantor::kBroadsideProgram);
}
