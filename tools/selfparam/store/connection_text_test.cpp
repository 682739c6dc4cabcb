#include "store/connection_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ShownConnectionText, EveryPasswordIsMaskedAndNothingElseChanges) {
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {
        {"units", "units"},  // a data source name
        {"Driver={PostgreSQL Unicode};Servername=db;Database=units",
         "Driver={PostgreSQL Unicode};Servername=db;Database=units"},
        {"Servername=db;UID=anna;PWD=secret", "Servername=db;UID=anna;PWD=***"},
        {"PWD=secret;Servername=db", "PWD=***;Servername=db"},
        {"Servername=db;pwd={se;cr}}et};Database=u", "Servername=db;pwd=***;Database=u"},
        {"Servername=db; Password = secret ;", "Servername=db; Password =***;"},
        {"Servername=db;PWD=a;PWD=b", "Servername=db;PWD=***;PWD=***"},
        {"Servername=db;PWD={unclosed;Database=u", "Servername=db;PWD=***"},
        {"Database={PWD=not a key};PWD=x", "Database={PWD=not a key};PWD=***"},
        // Keys that carry a password within their value, or name one.
        {"Servername=db;pqopt={password=secret sslmode=require};Database=u",
         "Servername=db;pqopt=***;Database=u"},
        {"Servername=db;PQOPT=password=secret", "Servername=db;PQOPT=***"},
        {"Servername=db;SSLPassword=secret;SSLmode=require", "Servername=db;SSLPassword=***;SSLmode=require"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownConnectionText(c.given), c.shown) << c.given;
}

}  // namespace
