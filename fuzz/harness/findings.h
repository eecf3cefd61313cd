#pragma once

// What one fuzz input broke, as readable complaints. The fuzz targets abort
// on a non-empty list; the regression test prints it as its failure message.

#include <string>
#include <vector>

namespace fuzz {

class Findings {
public:
    void add(std::string complaint) { complaints_.push_back(std::move(complaint)); }
    bool empty() const { return complaints_.empty(); }
    const std::vector<std::string>& complaints() const { return complaints_; }
    std::string text() const;

private:
    std::vector<std::string> complaints_;
};

// Field texts in complaints: quoted, with bytes outside printable ASCII as \xNN,
// and long texts shortened so a report stays readable.
std::string quoted(const std::string& text);

} // namespace fuzz
