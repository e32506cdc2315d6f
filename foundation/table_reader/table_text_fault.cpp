/*
 * Parses a table's text again through SAX events, building no document, to find where it stops
 * being JSON. FaultFinder writes the current row and its Id straight into the result as events
 * arrive, so what stands there when the parser gives up is the place of the fault. For text
 * without a fault the last row stays set, so Found has to be read first.
 */
#include "foundation/table_reader/table_text_fault.h"

#include <nlohmann/json.hpp>

namespace {

// Follows the parse far enough to know the row at each point and the row's "Id" member.
class FaultFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit FaultFinder(TableTextFault& fault) : fault_(fault) {}

    bool null() override { return Value(std::nullopt); }
    bool boolean(bool) override { return Value(std::nullopt); }
    bool number_integer(number_integer_t value) override { return Value(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Value(text); }
    bool string(string_t& value) override { return Value(value); }
    bool binary(binary_t&) override { return Value(std::nullopt); }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Depth 2 is inside a row itself; an "Id" in an object nested deeper is ignored.
        idNext_ = depth_ == 2 && name == "Id";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A value at depth 1 is a row of the table.
    void StartRow() {
        fault_.Row = fault_.Row ? *fault_.Row + 1 : 0;
        // Without this, a row cut off before its own Id would be reported under the previous
        // row's.
        fault_.Id.reset();
    }
    bool Value(std::optional<std::string> text) {
        if (depth_ == 1) StartRow();
        if (depth_ == 2 && idNext_) fault_.Id = std::move(text);
        idNext_ = false;
        return true;
    }
    bool Open() {
        // Tested before the depth grows, so the outer bracket is not taken for a row.
        if (depth_ == 1) StartRow();
        idNext_ = false;
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    TableTextFault& fault_;
    int depth_ = 0;
    bool idNext_ = false;
};

}  // namespace

std::string TableTextFault::Describe() const {
    if (!Row) return "";
    return " at row " + std::to_string(*Row) + (Id ? " (Id " + *Id + ")" : "");
}

TableTextFault LocateTableTextFault(const std::string& text) {
    TableTextFault fault;
    FaultFinder finder(fault);
    // The text [{"Id":7},{"Id":8, ends in row 1 with Id 8.
    fault.Found = !nlohmann::json::sax_parse(text, &finder);
    return fault;
}
