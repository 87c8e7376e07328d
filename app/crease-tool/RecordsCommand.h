// `crease-tool records FILE [--csv]`: the club's records file as JSON, or as CSV with one row
// per batter innings.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Arguments after "records". Prints to `out`; returns 0, or 1 with the reason on `err` when the
// file is no records file (it is only read, never moved), or 2 with the usage on bad arguments.
int RunRecordsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
