/*
 * Wraps libzip so a workbook package can be opened from a path, a descriptor or memory, with each
 * failure returned as null plus a message in `error`. When libzip finds no zip package, the first
 * bytes are checked against the compound-file signature, so the message can tell an old or
 * password-protected workbook from any other file. An open XlsxArchive hands out XlsxPart readers
 * by case-insensitive part name, and ParseXmlPart pumps one part through XmlStream in 64 KiB
 * pieces.
 */
#include "xlsx_archive.h"

#include <cstdio>
#include <unistd.h>
#include <zip.h>

#include "xml_stream.h"

namespace {

// An .xls workbook, and an .xlsx workbook saved with a password, are compound files, not zip
// packages: they begin with this signature.
constexpr std::string_view kCompoundFileSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

std::string NotAZipPackage(std::string_view start)
{
    if (start.starts_with(kCompoundFileSignature))
        return "this is an Excel 97-2003 workbook (.xls) or a workbook saved with a password: "
               "save it as an Excel workbook (.xlsx) without a password";
    return "this is not an Excel workbook (.xlsx): it is no zip package";
}

// Reads at most as many bytes as the signature has. A shorter file gives a shorter string, and a
// file that cannot be opened leaves the string NUL-filled at full length.
std::string FirstBytes(const std::string& path)
{
    std::string start(kCompoundFileSignature.size(), '\0');
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        start.resize(std::fread(start.data(), 1, start.size(), file));
        std::fclose(file);
    }
    return start;
}

// The message is copied out before zip_error_fini releases the error that owns it.
std::string Describe(zip_error_t& error)
{
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

std::unique_ptr<XlsxArchive> XlsxArchive::OpenFile(const std::string& path, std::string& error)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive != nullptr)
        return std::unique_ptr<XlsxArchive>(new XlsxArchive(archive));
    // ZIP_ER_NOZIP means the file was read but is not a zip package, the one case where its first
    // bytes are examined.
    if (code == ZIP_ER_NOZIP) {
        error = NotAZipPackage(FirstBytes(path));
    } else {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = "cannot open the workbook: " + Describe(zipError);
    }
    return nullptr;
}

std::unique_ptr<XlsxArchive> XlsxArchive::OpenDescriptor(int fd, std::string& error)
{
    int code = 0;
    // On success libzip takes the descriptor; on failure it is still open, so it is closed below.
    zip_t* archive = zip_fdopen(fd, ZIP_RDONLY, &code);
    if (archive != nullptr)
        return std::unique_ptr<XlsxArchive>(new XlsxArchive(archive));
    std::string start(kCompoundFileSignature.size(), '\0');
    // pread reads from offset 0 without moving the descriptor's position. A failed read (-1)
    // leaves an empty string.
    const ssize_t count = ::pread(fd, start.data(), start.size(), 0);
    start.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
    ::close(fd);
    if (code == ZIP_ER_NOZIP) {
        error = NotAZipPackage(start);
    } else {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        error = "cannot open the workbook: " + Describe(zipError);
    }
    return nullptr;
}

std::unique_ptr<XlsxArchive> XlsxArchive::OpenMemory(std::string_view bytes, std::string& error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The final 0 tells libzip not to free the buffer, which is why `bytes` must outlive the
    // archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    if (source == nullptr) {
        error = "cannot read the workbook: " + Describe(zipError);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &zipError);
    if (archive != nullptr) {
        zip_error_fini(&zipError);
        return std::unique_ptr<XlsxArchive>(new XlsxArchive(archive));
    }
    // A source that fails to open is not taken over by libzip, so it is freed here.
    zip_source_free(source);
    error = zip_error_code_zip(&zipError) == ZIP_ER_NOZIP
                ? NotAZipPackage(bytes)
                : "cannot open the workbook: " + Describe(zipError);
    zip_error_fini(&zipError);
    return nullptr;
}

XlsxArchive::~XlsxArchive()
{
    // zip_discard closes the package without writing anything back.
    zip_discard(zip_);
}

bool XlsxArchive::Has(const std::string& part) const
{
    return zip_name_locate(zip_, part.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::unique_ptr<XlsxPart> XlsxArchive::Open(const std::string& part, std::string& error) const
{
    const zip_int64_t index = zip_name_locate(zip_, part.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
        error = "the workbook has no part " + part;
        return nullptr;
    }
    zip_file_t* file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        error = "cannot read " + part + " in the workbook: " + zip_strerror(zip_);
        return nullptr;
    }
    // The part reads through the archive's handle, so it must not outlive its archive.
    return std::make_unique<XlsxPart>(file);
}

XlsxPart::~XlsxPart()
{
    zip_fclose(file_);
}

std::int64_t XlsxPart::Read(char* buffer, std::size_t size)
{
    return zip_fread(file_, buffer, size);
}

std::string XlsxPart::Error() const
{
    return zip_error_strerror(zip_file_get_error(file_));
}

bool ParseXmlPart(const XlsxArchive& archive, const std::string& part, XmlHandler& handler,
                  std::string& error)
{
    const std::unique_ptr<XlsxPart> file = archive.Open(part, error);
    if (!file)
        return false;
    XmlStream xml(handler);
    // A fixed 64 KiB buffer bounds memory however large the part is.
    char buffer[64 * 1024];
    for (;;) {
        const std::int64_t count = file->Read(buffer, sizeof buffer);
        if (count < 0) {
            error = "cannot read " + part + " in the workbook: " + file->Error();
            return false;
        }
        // The last call feeds an empty piece with the final flag set, so the parser can check that
        // the document ended well formed; only after that is true returned.
        if (!xml.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), count == 0)) {
            error = part + " in the workbook is damaged: " + xml.Error();
            return false;
        }
        if (count == 0)
            return true;
    }
}
