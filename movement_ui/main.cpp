// Helmplot: rolls the battle movement display results of the Vantor naval
// wargame. Reads its tables from its own directory.
#include "movement_ui/startup.h"
#include "ui_common/application.h"

int main(int argc, char* argv[]) {
  return vantor::RunApplication(argc, argv,
                                QString::fromLatin1(vantor::kHelmplot),
                                [] { return vantor::RunHelmplot(); });
}
