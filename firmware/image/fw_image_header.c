/* The header of a shipped firmware file, which the studio's firmware upgrade reads: at image
 * offset 0x200 the version (patch, minor, major, then the letter 'V' the studio shows in front
 * of the numbers), at 0x204 the model code the image is built for, zero-padded to 20 bytes.
 * Linked only into the firmware images (see CMakeLists.txt here); the linker script places
 * the section at its offset. */

#if !defined(FW_PROJECT_ID) || !defined(FW_VERSION_MAJOR) || !defined(FW_VERSION_MINOR) || !defined(FW_VERSION_PATCH)
#error "FW_PROJECT_ID and FW_VERSION_MAJOR/MINOR/PATCH are set by the firmware build"
#endif

#define FW_TEXT_(x) #x
#define FW_TEXT(x) FW_TEXT_(x)

struct fw_image_header {
    unsigned char version[4];
    char project_id[20];
};

_Static_assert(sizeof(FW_TEXT(FW_PROJECT_ID)) <= 20, "a model code has at most 20 characters");

__attribute__((section(".fw_header"), used)) const struct fw_image_header g_fwImageHeader = {
    {FW_VERSION_PATCH, FW_VERSION_MINOR, FW_VERSION_MAJOR, 'V'},
    FW_TEXT(FW_PROJECT_ID),
};
