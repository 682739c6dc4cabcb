// selfparam lib convert: the unit library from one store into the other.
#include <memory>
#include <string>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "store/store_path.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

struct ConvertOptions {
    std::string kitdat, from, to;
};

int RunConvert(const ConvertOptions& options) {
    UseDataFolder(options.kitdat);
    const StorePath from = ResolveStore(options.from), to = ResolveStore(options.to);
    if (from.Kind() == to.Kind())
        throw UsageError("FROM and TO are the same kind of store; each is one of " +
                         std::string(kLibraryName) + ", " + kDatabaseName + " and db:CONNECTION");
    const CabinetSelfDefParamUnitLib lib = ReadStore(from);
    WriteStore(to, lib);
    PrintOut(Counted(lib.m_arrParamUnit.size(), "unit") + " from " + from.Shown() + " to " +
             to.Shown() + "\n");
    return kExitSuccess;
}

}  // namespace

void AddLibConvertCommand(CLI::App& group, int& status) {
    CLI::App* convert =
        group.add_subcommand("convert", "copy the unit library from one store into the other");
    auto options = std::make_shared<ConvertOptions>();
    convert
        ->add_option("FROM", options->from,
                     "the store to read: SelfParamUnit.lib, selfparamunit.mdb or db:CONNECTION")
        ->type_name("")
        ->required();
    convert->add_option("TO", options->to, "the store to write: one of the other two")
        ->required()
        ->type_name("");
    AddKitdatOption(*convert, options->kitdat);
    AddCodePageOption(*convert);
    convert->footer(
        "A bare file name lies in the data folder; a path names the file itself (its\n"
        "name still tells the store). db:CONNECTION is a unit library on a database\n"
        "server: an ODBC connection text or data source name of the driver \"PostgreSQL\n"
        "Unicode\", its login and password UID= and PWD= in it or SELFPARAM_DB_LOGIN and\n"
        "SELFPARAM_DB_PASSWORD (a password is never shown). Converting into a database\n"
        "or a server that has no table selfparamunit makes it; into one that has replaces\n"
        "every row in one transaction. A library file is replaced whole. On failure TO\n"
        "stays as it was. The database's ODBC driver is found through the project's\n"
        "driver list, or the list a set ODBCSYSINI names. Exit status: 0 when TO was\n"
        "written, 1 when FROM does not load or TO cannot be written (or its driver is\n"
        "missing, or the server refuses or cannot be reached), 2 for a usage error.");
    convert->callback([options, &status] { status = RunConvert(*options); });
}
