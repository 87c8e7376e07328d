// crease-tool balance FILE --png OUT: draws a balance report written by an autoplayed run.
#pragma once

#include <string>
#include <vector>

int RunBalanceCommand(const std::vector<std::string>& args);
