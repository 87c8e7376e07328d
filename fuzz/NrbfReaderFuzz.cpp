// Fuzzes the object-graph reader: any input is read or refused, and whatever it reads can be
// written and read again.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto read = engine::nrbf::NrbfReader::Read(std::span(data, size));
    if (!read)
        return 0;
    auto written = engine::nrbf::NrbfWriter::Write(read.Get());
    if (!written || !engine::nrbf::NrbfReader::Read(written.Get()))
        std::abort();
    return 0;
}
