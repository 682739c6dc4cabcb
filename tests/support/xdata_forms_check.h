// Test support: the document forms of a record's attribute data against its entity
// forms, and what the forms do without a document or an entity.
#pragma once

#include <gtest/gtest.h>

#include "frame/host/kov_doc.h"
#include "support/bytes.h"

// The document takes the same keys as an entity and reads the record back whole
// (compared by its archive bytes); with no current document, or a null entity,
// writing does nothing and reading gives 0 and changes nothing. Each read back
// must find its first key, so that ReadXdata gives 1.
template <class Record>
void ExpectDocumentFormLikeEntityForm(const Record& record, const char* app, const char* prefix) {
    KovDoc doc;
    KovDoc* previous = YX_SetCurDoc(&doc);
    Record written = record;
    written.WriteXdata(app, prefix);
    KovEntity e;
    written.WriteXdata(&e, app, prefix);
    EXPECT_EQ(doc.xdata().keys(app), e.xdata().keys(app));
    Record back;
    EXPECT_EQ(back.ReadXdata(app, prefix), 1);
    EXPECT_EQ(StoreBytes(back), StoreBytes(written)) << back << "\n" << written;

    YX_SetCurDoc(nullptr);
    Record none;
    none.WriteXdata(app, prefix);
    EXPECT_EQ(none.ReadXdata(app, prefix), 0);
    KovEntity* noEntity = nullptr;
    none.WriteXdata(noEntity, app, prefix);
    EXPECT_EQ(none.ReadXdata(noEntity, app, prefix), 0);
    Record fresh;
    EXPECT_EQ(StoreBytes(none), StoreBytes(fresh));
    YX_SetCurDoc(previous);
}
