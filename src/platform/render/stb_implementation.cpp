// The one translation unit that holds stb_image's and stb_image_write's code.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Our pictures are PNG only: no other decoder of stb_image is built (its JPEG reader
// writes past its Huffman tables on a crafted file).
#define STBI_ONLY_PNG
// No texture of ours comes near 8192 pixels a side (nor can every GL upload one); a
// header that claims more is refused before stb_image asks for gigabytes.
#define STBI_MAX_DIMENSIONS 8192
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop
