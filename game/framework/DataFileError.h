// What a data file that breaks its rules throws: the message names the file, the entry and the
// field.
#pragma once

#include <stdexcept>

class DataFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
