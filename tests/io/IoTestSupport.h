#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/Layout.h"
#include "model/ProgressSink.h"

namespace iotest {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder under the test temp dir, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Entries() const;

private:
    std::string path_;
};

Bytes ReadAll(const std::string& path);
void WriteAll(const std::string& path, const Bytes& bytes);

// zlib's one-shot compression at the given level, as a reference stream.
Bytes Compress(const Bytes& data, int level);
// The whole zlib stream inflated, checksum included.
Bytes Inflate(const Bytes& stream);
// A layout file: BodyLength then the body compressed at level.
Bytes LayoutFileBytes(const Bytes& body, int level = 1);

// Saves to and loads from a file in a fresh folder.
Bytes SaveToBytes(const io::Layout& layout);
io::Layout LoadFromBytes(const Bytes& file);

// A piece of width x height random pixels (seeded) with the given name.
model::TPart MakePiece(int width, int height, unsigned seed, const std::string& name);

// Records every call as one text line, so a test can compare the whole protocol.
class RecordingProgress : public model::ProgressSink {
public:
    void Show() override { log += "show\n"; }
    void Hide() override { log += "hide\n"; }
    void SetMax(int max) override { log += "max " + std::to_string(max) + "\n"; }
    void SetPosition(int position) override { log += "pos " + std::to_string(position) + "\n"; }
    void SetStepText(const std::string& text) override { log += "text " + text + "\n"; }
    void Step() override { log += "step\n"; }
    void ProcessMessages() override { log += "msgs\n"; }

    std::string log;
};

// The log a phase of count steps leaves.
std::string PhaseLog(const std::string& text, int count);

}  // namespace iotest
