#include "output/zip_archive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace {
[[noreturn]] void Fail(zip_error_t* error) {
    const std::string text =
        std::string("the zip archive cannot be made: ") + zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error(text);
}
}  // namespace

std::vector<uint8_t> ZipFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    // The archive lives in a buffer source that outlives closing the archive.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) Fail(&error);
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(buffer, zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);  // the archive's reference, which it did not take
        Fail(&error);
    }
    for (const auto& file : files) {
        // libzip copies nothing until it closes: the texts live until then.
        zip_source_t* data = zip_source_buffer(archive, file.second.data(), file.second.size(), 0);
        if (!data || zip_file_add(archive, file.first.c_str(), data,
                                  ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (data) zip_source_free(data);
            zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
            zip_discard(archive);
            Fail(&error);
        }
    }
    if (zip_close(archive) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
        zip_discard(archive);
        Fail(&error);
    }
    std::vector<uint8_t> bytes;
    if (zip_source_open(buffer) < 0) Fail(zip_source_error(buffer));
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    if (read != size) throw std::runtime_error("the zip archive cannot be read back");
    zip_error_fini(&error);
    return bytes;
}
