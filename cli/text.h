// Small text routines of almanix-cli: numbers read and written in the "C" locale, and text
// padded to a width. Text is UTF-8; a width counts UTF-16 code units, as terminals and the
// earlier tables of the program counted characters (a character beyond U+FFFF counts twice).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace almanix::cli {

// Text without the blanks (space, tab, line breaks) at its ends.
std::string_view Trimmed(std::string_view Text);

// A decimal number with optional blanks around it and an optional sign: "52.5", " +1e1 ",
// ".5", "5.", "inf", "nan"; none for anything else (hexadecimal, "", "1,5").
std::optional<double> ReadNumber(std::string_view Text);
// A whole number of the int range with optional blanks around it and an optional sign.
std::optional<int> ReadInt(std::string_view Text);

// Value as printf's "%g" writes it (six significant digits), and as "%.*f" with Decimals.
std::string ShortNumber(double Value);
std::string FixedNumber(double Value, int Decimals);

// The width of Text in UTF-16 code units.
std::size_t TextWidth(std::string_view Text);
// Text padded with blanks to Width on the right (Right: on the left); wider text stays whole.
std::string Padded(std::string_view Text, std::size_t Width, bool Right = false);

// ASCII letters in lower case; other characters unchanged.
std::string Lower(std::string_view Text);

// Text with every Of replaced by By.
std::string Replaced(std::string_view Text, std::string_view Of, std::string_view By);

}  // namespace almanix::cli
