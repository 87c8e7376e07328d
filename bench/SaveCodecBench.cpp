// Encoding and decoding of a save the size of a whole game, and the graph layer under them.
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/persistence/records/SaveCodec.h"
#include "game/persistence/records/SaveGraphBuilder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int TEAMS = 8;
constexpr int PLAYERS = 160;
constexpr int ITEMS = 30;
constexpr int CHANNELS = 5;

// The order matters: FullSave skips the first entry when it lists the nations of the match
// progression, and it sets the last flag of the first team alone.
const char* const NATIONS[TEAMS] = {"India",        "Pakistan",    "Australia",   "West Indies",
                                    "South Africa", "New Zealand", "Afghanistan", "England"};
const char* const CATEGORIES[] = {"Bat", "Ball", "Cap", "Gloves", "Jersey", "Sunglasses"};

// Derives the fields from i so that items differ but are the same on each run. Item 7 gets "Ball",
// "Item 7", false, 10.5 and 3. The four empty lists are filled below, one entry per channel.
MerchandiseSaveStructure Item(int i) {
    MerchandiseSaveStructure item{CATEGORIES[i % 6],
                                  "Item " + std::to_string(i),
                                  i % 2 == 0,
                                  1.5f * i,
                                  i % 4,
                                  {},
                                  {},
                                  {},
                                  {}};
    for (int channel = 0; channel < CHANNELS; ++channel) {
        // Just one channel per item is true: for item 7 it is channel 7 % 5 = 2.
        item.merchandiseChecklistState.push_back(channel == i % CHANNELS);
        item.merchandiseAdEndCampaignTimeStamp.push_back(638500000000000000 + i);
        // Negative 64-bit numbers next to the positive ones above, so both signs pass through the
        // codec.
        item.merchandiseAdExitTime.push_back(-8584035850854775808 + channel);
        item.merchandiseAdvertiseInvestment.push_back({2.5f * channel, channel});
    }
    return item;
}

// Builds the same save on each call, so the encoding and decoding benchmarks work on equal data.
Save FullSave() {
    Save save;
    // The lists are optional, and an empty optional must not be dereferenced, so each is emplaced
    // before entries are pushed.
    save.merchandiseList.emplace();
    for (int i = 0; i < ITEMS; ++i)
        save.merchandiseList->push_back(Item(i));
    save.playerList.emplace();
    for (int i = 0; i < PLAYERS; ++i) {
        // 160 players over 8 nations makes 20 for each. Player 13 gets "New Zealand", 53.0, 1 and
        // false, because the last flag is true just for the first 11 of every 20.
        save.playerList->push_back({NATIONS[i % TEAMS], "Player " + std::to_string(i),
                                    40.0f + static_cast<float>(i % 20), i % 3, i % 20 < 11});
    }
    save.teamList.emplace();
    for (int i = 0; i < TEAMS; ++i) {
        save.teamList->push_back({NATIONS[i], 12.25f, 1, {false, true, false, false, i == 0}});
    }
    save.overseerList = std::vector<OverseerSaveStructure>{
        {"Player", 250, 1, 51, 1, 0, "India", ""}, {"Rival", 900, 2, 10, 1, 1, "England", ""}};
    // The range NATIONS + 1 to NATIONS + TEAMS leaves out "India" and yields seven names, matching
    // the seven entries in each of the three lists after it. A change to TEAMS means changing
    // those lists too.
    save.matchProgression =
        MatchProgressionSaveStructure{2,
                                      1,
                                      std::vector<std::string>(NATIONS + 1, NATIONS + TEAMS),
                                      {20, 25, 30, 35, 40, 45, 50},
                                      {21, 0, 0, 0, 0, 0, 0},
                                      {true, false, false, false, false, false, false}};
    return save;
}

void EncodeSave(benchmark::State& state) {
    // Built once outside the loop, so just the encoding is timed.
    const Save save = FullSave();
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveCodec::Encode(save));
    // Encodes once more after the timing to learn the size; size times iterations lets the library
    // report bytes per second.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(SaveCodec::Encode(save).size()));
}
BENCHMARK(EncodeSave);

void DecodeSave(benchmark::State& state) {
    // The input is encoded before the loop and read unchanged by each iteration, so its making
    // isn't counted.
    const std::vector<uint8_t> bytes = SaveCodec::Encode(FullSave());
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveCodec::Decode(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(DecodeSave);

void WriteGraph(benchmark::State& state) {
    // The graph is built up front, which leaves the time of SaveGraphBuilder out. Set against
    // EncodeSave, this shows the share of turning a graph into bytes.
    const engine::nrbf::Graph graph =
        SaveGraphBuilder::Build(FullSave(), SaveCodec::DEFAULT_LIBRARY);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::nrbf::NrbfWriter::Write(graph));
}
BENCHMARK(WriteGraph);

void ReadGraph(benchmark::State& state) {
    // The same bytes as in DecodeSave, but reading stops at the graph, so the gap between the two
    // is the cost of going from graph to Save.
    const std::vector<uint8_t> bytes = SaveCodec::Encode(FullSave());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::nrbf::NrbfReader::Read(bytes));
}
BENCHMARK(ReadGraph);

}  // namespace
