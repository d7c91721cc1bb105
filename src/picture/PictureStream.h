#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "picture/Picture.h"
#include "picture/PictureKind.h"
#include "picture/RenderTarget.h"

namespace picture {

// What the import child sends its parent through a pipe, one record after another, each
// starting with its tag byte:
//   'K' kind and page count of the file (int32 each);
//   'W' the resolution, as soon as it is known (uint32 X, Y, warning);
//   'R' the picture: int32 width, height, format, uint32 X, Y, warning, for Indexed8 the 256
//       colours (uint32 each), then every row at the bitmap's stride, top to bottom;
//   'N' a notice for the user about the picture: uint32 length, then that many bytes of text;
//   'E' a failure: uint32 length, then that many bytes of UTF-8 text for the user.
// Numbers are in the machine's own byte order: both ends are the same program's build.
namespace stream {
inline constexpr char kKind = 'K';
inline constexpr char kResolution = 'W';
inline constexpr char kPicture = 'R';
inline constexpr char kFailure = 'E';
inline constexpr char kNotice = 'N';
// Longer failure texts are cut there.
inline constexpr std::uint32_t kMaxFailureBytes = 4096;
}  // namespace stream

// Writes records to a file descriptor, waiting while the pipe is full. Pages rendered in bands
// go out as they come, so the child never holds a whole rendered page. Throws base::Error when
// the parent has gone.
class PictureStreamWriter final : public PageSink {
public:
    explicit PictureStreamWriter(int fd) : fd_(fd) {}

    void WriteKind(PictureKind kind, int pages);
    void WriteResolution(const PictureResolution& resolution);
    void WritePicture(const Picture& picture);
    void WriteFailure(const std::string& text);
    void WriteNotice(const std::string& text);

    void Begin(int width, int height, const PictureResolution& resolution) override;
    void Rows(int top, int rows, const std::uint8_t* levels, std::size_t stride) override;

private:
    void WriteText(char tag, const std::string& text);
    void WriteHeader(int width, int height, raster::PixelFormat format,
                     const raster::ColorTable* colors, const PictureResolution& resolution);
    void Write(const void* bytes, std::size_t count);

    int fd_;
    std::size_t pageStride_ = 0;
    std::vector<std::uint8_t> padding_;
};

// Takes the records apart as their bytes arrive, into the place each belongs: the rows of a
// picture are read straight into its bitmap. Every size the other end sends is checked, a
// picture's against the decoding limit, before memory is taken for it.
class PictureStreamReader final {
public:
    // Where the next bytes go; empty once a picture or a failure is complete.
    std::span<std::uint8_t> Space();
    // Takes count bytes written into Space(). Throws base::Error for a record that breaks the
    // rules above.
    void Took(std::size_t count);

    bool Complete() const { return state_ == State::Done; }
    std::optional<std::pair<PictureKind, int>> Kind() const { return kind_; }
    // The resolution of a 'W' record not yet asked for; asking takes it.
    std::optional<PictureResolution> TakeResolution();
    const std::optional<std::string>& Failure() const { return failure_; }
    // The notice of an 'N' record, empty when none came.
    const std::string& Notice() const { return notice_; }
    Picture TakePicture() { return std::move(picture_); }
    // Rows of the picture received so far, and of how many.
    int RowsDone() const;
    int RowsTotal() const { return picture_.Bitmap.Height(); }

private:
    enum class State { Tag, Fixed, Palette, Rows, FailureText, NoticeText, Done };
    void Start(std::size_t bytes, State state);
    void StartRecord(char tag);
    void FinishFixed();
    void FinishPictureHeader();
    void StartPicture();

    State state_ = State::Tag;
    char tag_ = 0;
    std::vector<std::uint8_t> fixed_;
    std::vector<std::uint8_t> header_;
    std::size_t filled_ = 0;
    std::size_t rowBytesDone_ = 0;
    std::optional<std::pair<PictureKind, int>> kind_;
    std::optional<PictureResolution> resolution_;
    std::optional<std::string> failure_;
    std::string notice_;
    Picture picture_;
};

}  // namespace picture
