#include "output/zip_archive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"
#include "support/tool_run.h"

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
        "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; "
        "print(';'.join(f'{i.filename}={len(z.read(i))}' for i in z.infolist()))";
    const std::string out =
        RunProgram("/usr/bin/python3", {"-c", script, folder.File("parts.zip")}).out;
    EXPECT_EQ(out, "parts.csv=18;Eiche geölt/18/P1.dxf=100000;empty.txt=0\n");
}

}  // namespace
