// Broadside: deals the gunnery cards of the Vantor naval wargame.
#include "gunnery_ui/startup.h"
#include "ui_common/application.h"

int main(int argc, char* argv[]) {
  return vantor::RunApplication(argc, argv,
                                QString::fromLatin1(vantor::kBroadside),
                                [] { return vantor::RunBroadside(); });
}
