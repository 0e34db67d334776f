#pragma once

// What the program says about its maker: web addresses, contact and credits.
// Kept together so the About and licence windows never disagree. All values
// are reserved placeholders until the maker's real ones are known.
namespace MakerSettings {

// The maker's web site; its domain is what the link label shows.
inline constexpr char WebSiteUrl[] = "http://www.vekmaze.example/";
inline constexpr char WebDomain[] = "vekmaze.example";

// The donation page of the outside payment service. Its path and query key are
// the service's; the key carries the maker's account with the service.
inline constexpr char DonationUrl[] =
    "https://payments.example/donate/?hosted_button_id=VEKMAZE-EXAMPLE";

inline constexpr char SupportEmail[] = "support@vekmaze.example";

// The three credit lines of the About window; the first also signs the
// licence agreement.
inline constexpr char AuthorCredit[] = "Written by the Vek Maze team";
inline constexpr char CopyrightDate[] = "Copyright \u00A9 2026";
inline constexpr char CopyrightHolder[] = "Copyright \u00A9 Vek Software";

}  // namespace MakerSettings
