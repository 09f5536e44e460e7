// Built only by the test typed_schema_rejects_misspelt_field, which expects it not to compile: a
// field the schema catalogue does not have is no constant of the typed schema.

#include "store/schema_fields.h"

const store::FieldRef& bookingDate()
{
    return db::oper::DataKsiegi;
}
