// Runs a fuzz target as the test run does: every seed of its corpus, then a fixed number of
// mutations of them drawn from a fixed seed, so that whatever fails fails on every run. The
// long runs use libFuzzer's own driver instead of this one (scripts/fuzz).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace {
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One to four changes of the kinds that find faults in readers: a byte changed, a run
// removed or repeated, random bytes put in, a piece of another seed put in or over.
Bytes mutate(const std::vector<Bytes> &seeds, std::mt19937 &random)
{
    Bytes bytes = seeds[random() % seeds.size()];
    const int changes = 1 + int(random() % 4);
    for (int change = 0; change < changes; ++change) {
        const std::size_t at = bytes.empty() ? 0 : random() % (bytes.size() + 1);
        const std::size_t run = std::min<std::size_t>(1 + random() % 16, bytes.size() - std::min(at, bytes.size()));
        const Bytes &other = seeds[random() % seeds.size()];
        const std::size_t from = other.empty() ? 0 : random() % other.size();
        const Bytes piece(other.begin() + std::ptrdiff_t(from),
                          other.begin() + std::ptrdiff_t(std::min(other.size(), from + 1 + random() % 24)));
        switch (random() % 6) {
        case 0:
            if (at < bytes.size())
                bytes[at] = std::uint8_t(random());
            break;
        case 1:
            bytes.erase(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + run));
            break;
        case 2: {
            const Bytes repeated(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + run));
            bytes.insert(bytes.begin() + std::ptrdiff_t(at), repeated.begin(), repeated.end());
            break;
        }
        case 3:
            for (std::size_t i = 1 + random() % 8; i > 0; --i)
                bytes.insert(bytes.begin() + std::ptrdiff_t(at), std::uint8_t(random()));
            break;
        case 4:
            bytes.insert(bytes.begin() + std::ptrdiff_t(at), piece.begin(), piece.end());
            break;
        default:
            bytes.erase(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + run));
            bytes.insert(bytes.begin() + std::ptrdiff_t(at), piece.begin(), piece.end());
        }
    }
    return bytes;
}
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [mutations] [seed]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    const long mutations = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 2000;
    const unsigned long seed = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 1;
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file())
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", corpus.c_str());
        return 2;
    }
    std::vector<Bytes> seeds;
    for (const auto &path : paths) {
        seeds.push_back(readFile(path));
        LLVMFuzzerTestOneInput(seeds.back().data(), seeds.back().size());
    }
    std::mt19937 random(seed);
    for (long i = 0; i < mutations; ++i) {
        const Bytes input = mutate(seeds, random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%zu seeds and %ld mutations (seed %lu) ran\n", seeds.size(), mutations, seed);
    return 0;
}
