#include "host/app/Installation.h"

namespace host {

std::string DefaultSettingsFolder(const std::string& code) {
  return std::string(LQN_PLUGIN_SOURCES) + "/" + code + "/settings";
}

std::vector<std::string> OutsideLibraries() { return {LQN_YEKDLL_FILE, LQN_TABVOR_FILE, LQN_LUMBRA_FILE}; }

}  // namespace host
