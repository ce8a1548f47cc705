// The zip package that holds a workbook's parts, read with libzip. Parts are named as in the
// package ("xl/workbook.xml"), found regardless of case as the package format asks, and read
// piece by piece, so that a huge worksheet never has to be in memory whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct zip;
struct zip_file;

class XlsxPart;

class XlsxArchive {
public:
    // Opens a workbook file; on failure returns nothing and says why in `error`.
    static std::unique_ptr<XlsxArchive> OpenFile(const std::string& path, std::string& error);
    // A workbook in a file opened for reading, at any position; the archive takes the
    // descriptor and closes it, also when it cannot open the workbook.
    static std::unique_ptr<XlsxArchive> OpenDescriptor(int fd, std::string& error);
    // A workbook held in memory; `bytes` must outlive the archive.
    static std::unique_ptr<XlsxArchive> OpenMemory(std::string_view bytes, std::string& error);

    ~XlsxArchive();
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;

    bool Has(const std::string& part) const;
    // Opens a part for reading; on failure returns nothing and says why in `error`.
    std::unique_ptr<XlsxPart> Open(const std::string& part, std::string& error) const;

private:
    explicit XlsxArchive(zip* archive) : zip_(archive) {}
    zip* zip_;
};

class XlsxPart {
public:
    explicit XlsxPart(zip_file* file) : file_(file) {}
    ~XlsxPart();
    XlsxPart(const XlsxPart&) = delete;
    XlsxPart& operator=(const XlsxPart&) = delete;

    // Reads up to `size` bytes into `buffer`: the count read, 0 at the end, or -1 when the
    // part cannot be read (Error() says why: damaged, or compressed in a way libzip lacks).
    std::int64_t Read(char* buffer, std::size_t size);
    std::string Error() const;

private:
    zip_file* file_;
};

class XmlHandler;

// Reads a whole part as XML into `handler`; false when the part is missing, cannot be read or
// is not well formed (`error` says which).
bool ParseXmlPart(const XlsxArchive& archive, const std::string& part, XmlHandler& handler,
                  std::string& error);
