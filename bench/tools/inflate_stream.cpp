// Inflates the zlib stream of a layout file, behind its 4-byte body length, into one reused
// buffer and throws the bytes away: the least a program must do to read a layout, as a
// yardstick for veltrano-cli info started the same way. Exits with 1 on any fault.
#include <zlib.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr || std::fseek(file, 4, SEEK_SET) != 0) {
        return 1;
    }
    std::vector<unsigned char> in(16384);
    std::vector<unsigned char> out(256 * 1024);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        return 1;
    }
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (stream.avail_in == 0) {
            stream.avail_in = static_cast<uInt>(std::fread(in.data(), 1, in.size(), file));
            stream.next_in = in.data();
            if (stream.avail_in == 0) {
                return 1;
            }
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            return 1;
        }
    }
    inflateEnd(&stream);
    std::fclose(file);
    return 0;
}
