// Writes the code-page table: 256 little-endian 16-bit code points, entry n
// being the character that byte n stands for in Windows-1251, as the
// system's iconv converts it. Bytes without a character map to U+FFFD.
//   zantro_make_codepage FILE
#include <iconv.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    iconv_t cd = iconv_open("UTF-16LE", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::perror("iconv_open CP1251");
        return 1;
    }
    unsigned char table[512];
    for (int n = 0; n < 256; ++n) {
        char in[1] = {static_cast<char>(n)};
        unsigned char out[4] = {0xFD, 0xFF, 0, 0};
        char *ip = in, *op = reinterpret_cast<char *>(out);
        size_t il = 1, ol = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || sizeof out - ol != 2)
            out[0] = 0xFD, out[1] = 0xFF;
        table[2 * n] = out[0];
        table[2 * n + 1] = out[1];
    }
    iconv_close(cd);
    std::FILE *f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(table, 1, sizeof table, f) != sizeof table || std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
