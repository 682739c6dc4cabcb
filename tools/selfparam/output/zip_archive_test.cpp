#include "output/zip_archive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "support/temp_folder.h"

namespace {

// Read back by Python's zipfile, an independent reader: names (UTF-8 too) and bytes.
TEST(ZipArchive, AnotherReaderFindsEveryFileWithItsBytes) {
    const std::string big(100000, 'x');
    const std::vector<uint8_t> zip = ZipFiles(
        {{"parts.csv", "part,name\nP1,Side\n"}, {"Eiche geölt/18/P1.dxf", big}, {"empty.txt", ""}});
    TempFolder folder;
    std::ofstream(folder.File("parts.zip"), std::ios::binary)
        .write(reinterpret_cast<const char*>(zip.data()), static_cast<std::streamsize>(zip.size()));
    EXPECT_LT(zip.size(), big.size() / 10);  // deflated
    const std::string script =
        "/usr/bin/python3 -c \"import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
        "assert z.testzip() is None; "
        "print(';'.join(f'{i.filename}={len(z.read(i))}' for i in z.infolist()))\" " +
        folder.File("parts.zip");
    std::string out;
    if (FILE* pipe = popen(script.c_str(), "r")) {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_EQ(out, "parts.csv=18;Eiche geölt/18/P1.dxf=100000;empty.txt=0\n");
}

}  // namespace
