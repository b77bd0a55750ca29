// Enough of the JSON module for a record's header to declare its `Describe` method.
#pragma once

namespace corvane::json {
class Fields;
}
