#include "oci/sql/binds.h"

#include <algorithm>

namespace ocisql {

std::string bindName(std::string_view placeholder) {
    std::string_view name = placeholder.substr(1);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return std::string(name.substr(1, name.size() - 2));
    return upper(name);
}

void numberBinds(Tokens &tokens, Translation &t) {
    for (auto &tok : tokens) {
        if (!tok.is(TokenKind::Bind))
            continue;
        const std::string name = bindName(tok.text);
        auto it = std::find(t.params.begin(), t.params.end(), name);
        if (it == t.params.end()) {
            t.params.push_back(name);
            it = t.params.end() - 1;
        }
        const int n = static_cast<int>(it - t.params.begin()) + 1;
        t.occurrences.push_back(n);
        tok.text = "$" + std::to_string(n);
    }
}

}  // namespace ocisql
