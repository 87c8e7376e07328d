// Encoding and decoding of save files through the object graph.
#include "game/persistence/records/SaveCodec.h"

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/persistence/records/SaveGraphBuilder.h"
#include "game/persistence/records/SaveGraphReader.h"

// Chains two stages in each direction, with the object graph between them: Encode builds a graph
// and then writes its bytes, while Decode parses bytes into a graph and then maps that to records,
// passing on the error of whichever stage fails.
std::vector<uint8_t> SaveCodec::Encode(const Save& save, const std::string& libraryName) {
    auto written = engine::nrbf::NrbfWriter::Write(SaveGraphBuilder::Build(save, libraryName));
    return written ? written.Take() : std::vector<uint8_t>{};
}

engine::nrbf::Result<Save> SaveCodec::Decode(std::span<const uint8_t> bytes) {
    auto graph = engine::nrbf::NrbfReader::Read(bytes);
    if (!graph)
        return engine::nrbf::Result<Save>::Fail(graph.Error());
    return SaveGraphReader::Read(graph.Get());
}
