/*
 * Holds the expected text and bytes of two sample saves, and turns hexadecimal digits into bytes.
 * The JSON strings are whole files as they stand. A legacy file is kept in two parts: the digits
 * of the shared head come first, then one of the two value strings, and fromHex gives the bytes.
 * The include matters to the linker: a const at namespace scope has internal linkage unless an
 * earlier declaration says extern, and the header holds those declarations.
 */
#include "state/save_goldens.hpp"

namespace statetest {

// quietRecord()
const std::string_view kQuietJson =
    "{\"Crystals\":100,\"Coins\":3,\"fenixfetherBought\":false,\"PortalBoostBought\":false,"
    "\"CoinTicketBought\":false,\"ExtraHeartsBought\":false,\"ManaJarBought\":false,\"level\":1,"
    "\"LevelBought\":false,\"LevelBoughtCrystals\":0,\"LevelBoughtCoins\":0,\"MaxLevelReached\":5,"
    "\"TimeReward\":0,\"TimedRewardLastDate\":0,\"CarrotMissleLevel\":0,\"EarDefenceLevel\":0,"
    "\"RadishMissleLevel\":0,\"KickReflectLevel\":0,\"MagicLaserLevel\":0,\"levelReached\":0,\"BotSkin\":0,"
    "\"TopSkin\":0,\"AudioVolume\":0.8,\"MusicVolume\":0.7,\"SavedLevelIndicator\":1,\"SavedLevelCount\":1,"
    "\"RunInProgress\":false,\"savedLevelPercentage\":0.5,\"MaxHearts\":6,\"CurrentHearts\":6,"
    "\"IsInStore\":false,\"Manalight\":30,\"ManaDark\":30,\"skinConditions\":[false,false,false,false,false,"
    "false],\"AchivementConditions\":[false,false,false,false,false,false,true,false,false,false,false,"
    "false,false,false,false,false,false],\"GoldSpent\":0,\"monstersKilled\":0,\"diedTimes\":0,\"Rune1Id\":0,"
    "\"Rune2Id\":0,\"unlockedRunes\":[true,false,false,false,false,false,false,false,false,false],"
    "\"SavedDarkPowerID\":11,\"SavedLightPowerID\":1,\"LanguageSelect\":0,\"languageSelected\":false,"
    "\"BossRewardCollected\":false}";

// fullRecord()
const std::string_view kBusyJson =
    "{\"Crystals\":1234.5,\"Coins\":0.1,\"fenixfetherBought\":true,\"PortalBoostBought\":true,"
    "\"CoinTicketBought\":true,\"ExtraHeartsBought\":true,\"ManaJarBought\":true,\"level\":4,"
    "\"LevelBought\":true,\"LevelBoughtCrystals\":150,\"LevelBoughtCoins\":600,\"MaxLevelReached\":5,"
    "\"TimeReward\":3599,\"TimedRewardLastDate\":-8584972036854775808,\"CarrotMissleLevel\":4,"
    "\"EarDefenceLevel\":3,\"RadishMissleLevel\":2,\"KickReflectLevel\":1,\"MagicLaserLevel\":4,"
    "\"levelReached\":6,\"BotSkin\":18,\"TopSkin\":19,\"AudioVolume\":1e-45,\"MusicVolume\":3.4028235e+38,"
    "\"SavedLevelIndicator\":5,\"SavedLevelCount\":3,\"RunInProgress\":true,\"savedLevelPercentage\":-0.0,"
    "\"MaxHearts\":9,\"CurrentHearts\":7,\"IsInStore\":true,\"Manalight\":45,\"ManaDark\":-2147483648,"
    "\"skinConditions\":[true,false,true,false,true,true],\"AchivementConditions\":[true,false,true,false,"
    "true,false,true,false,true,false,true,false,true,false,true,false,false],"
    "\"GoldSpent\":-3.4028235e+38,\"monstersKilled\":1.1754944e-38,\"diedTimes\":0.33333334,\"Rune1Id\":9,"
    "\"Rune2Id\":10,\"unlockedRunes\":[true,true,false,true,false,true,false,true,true,true],"
    "\"SavedDarkPowerID\":44,\"SavedLightPowerID\":54,\"LanguageSelect\":2,\"languageSelected\":true,"
    "\"BossRewardCollected\":true}";

// Every legacy file begins alike: the header, the library and the class record with its members.
const std::string_view kLegacyHeadHex =
    "0001000000ffffffff01000000000000000c020000004153746172686f6c6c6f772c2056657273696f6e3d312e302e30"
    "2e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000000a506c"
    "61796572446174612e000000084372797374616c7305436f696e731166656e6978666574686572426f7567687411506f"
    "7274616c426f6f7374426f7567687410436f696e5469636b6574426f75676874114578747261486561727473426f7567"
    "68740d4d616e614a6172426f75676874056c6576656c0b4c6576656c426f75676874134c6576656c426f756768744372"
    "797374616c73104c6576656c426f75676874436f696e730f4d61784c6576656c526561636865640a54696d6552657761"
    "72641354696d65645265776172644c6173744461746511436172726f744d6973736c654c6576656c0f45617244656665"
    "6e63654c6576656c115261646973684d6973736c654c6576656c104b69636b5265666c6563744c6576656c0f4d616769"
    "634c617365724c6576656c0c6c6576656c5265616368656407426f74536b696e07546f70536b696e0b417564696f566f"
    "6c756d650b4d75736963566f6c756d651353617665644c6576656c496e64696361746f720f53617665644c6576656c43"
    "6f756e740d52756e496e50726f67726573731473617665644c6576656c50657263656e74616765094d61784865617274"
    "730d43757272656e74486561727473094973496e53746f7265094d616e616c69676874084d616e614461726b0e736b69"
    "6e436f6e646974696f6e73144163686976656d656e74436f6e646974696f6e7309476f6c645370656e740e6d6f6e7374"
    "6572734b696c6c6564096469656454696d65730752756e653149640752756e653249640d756e6c6f636b656452756e65"
    "731053617665644461726b506f77657249441153617665644c69676874506f77657249440e4c616e677561676553656c"
    "656374106c616e677561676553656c656374656413426f7373526577617264436f6c6c65637465640000000000000000"
    "00000000000000000000000000000000000000000000000000070700000000000700000000000b0b0101010101080108"
    "0808080908080808080808080b0b0808010b080801080801010b0b0b0808010808080101020000";

// What follows the head: the values, the three arrays and the message end.
const std::string_view kQuietLegacyValuesHex =
    "000000c84200004040000000000001000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000cdcc4c3f3333333f0100000001000000000000003f"
    "0600000006000000001e0000001e00000009030000000904000000000000000000000000000000000000000000000009"
    "050000000b000000010000000000000000000f0300000006000000010000000000000f04000000110000000100000000"
    "000001000000000000000000000f050000000a00000001010000000000000000000b";

// The same record as kBusyJson, in the other format. These digits are no file by themselves: they
// belong straight after kLegacyHeadHex. The adjacent literals join into one run of digits with
// nothing between them, so the place where a line breaks has no meaning, but a digit added or lost
// shifts the pairs after it and changes the bytes from there on.
const std::string_view kBusyLegacyValuesHex =
    "0000509a44cdcccc3d010101010104000000019600000058020000000000000f0e000000009ce86a0ddc880400000003"
    "00000002000000010000000400000006000000120000001300000001000000ffff7f7f05000000030000000100000080"
    "0900000007000000012d0000000000008009030000000904000000ffff7fff00008000abaaaa3e090000000a00000009"
    "050000002c000000360000000200000001010f0300000006000000010100010001010f04000000110000000101000100"
    "010001000100010001000100000f050000000a00000001010100010001000101010b";

// Takes the digits in pairs, high half first, and uses std::string as a byte buffer. Zero bytes
// are ordinary content in it, so its length has to come from size() and not from a C string
// function. Empty input gives an empty string. The digits aren't checked: callers must pass
// lower-case hexadecimal without spaces or a prefix.
std::string fromHex(std::string_view digits) {
    // Digits come before letters in ASCII, so one comparison tells them apart: '7' gives 7, and
    // 'c' gives 99 - 97 + 10 = 12. The letters have to be lower case, since 'C' would give 67 - 97
    // + 10 = -20.
    auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::string bytes;
    // Testing i + 1 keeps the second digit of a pair inside the text, and unlike size() - 1 it
    // can't wrap round when the text is empty. A last digit without a partner is left out: "0c0"
    // gives the one byte 0 * 16 + 12 = 12. A pair above "7f" may become a negative char, as "ff"
    // does where char is signed, so go through unsigned char before comparing a byte with a
    // number.
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes += static_cast<char>(nibble(digits[i]) * 16 + nibble(digits[i + 1]));
    return bytes;
}

}  // namespace statetest
