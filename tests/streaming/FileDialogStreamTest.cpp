// The file dialogs in form descriptions: every published property and option, both readings,
// written back to the same text; an option that is none says where.
#include "StreamingFixture.h"

#include "platform/forms/FileDialogs.h"

namespace {

// Reads a form holding three file dialogs, strictly and then leniently, checks the values that
// arrived and writes the form back. This text is both the input and the expected output, so the
// order of its properties, its spacing and what it leaves out have to be exactly what the writer
// produces. OpenDialog1 sets nearly everything to values other than the defaults, SaveDialog1 sets
// a few, and Plain sets nothing so that defaults show. The second test gives an unknown option
// name and expects a refusal from the strict reading and one warning from the lenient one.
const char* const DialogsForm = "object F: TPlainForm\n"
                                "  Left = 0\n"
                                "  Top = 0\n"
                                "  Width = 0\n"
                                "  Height = 0\n"
                                "  object OpenDialog1: TOpenDialog\n"
                                "    HelpContext = 12\n"
                                "    DefaultExt = 'dfm'\n"
                                "    FileName = 'Main.dfm'\n"
                                "    Filter = 'Forms (*.dfm)|*.dfm|Text files (*.txt;*.md)|*.txt;*.md|All files|*.*'\n"
                                "    FilterIndex = 2\n"
                                "    InitialDir = '/srv/forms'\n"
                                "    Options = [ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, "
                                "ofNoValidate, ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, "
                                "ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, "
                                "ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing, "
                                "ofDontAddToRecent, ofForceShowHidden]\n"
                                "    OptionsEx = [ofExNoPlacesBar]\n"
                                "    Title = 'Open a form'\n"
                                "    OnClose = ShapeClick\n"
                                "    OnFolderChange = ShapeClick\n"
                                "    OnSelectionChange = ShapeClick\n"
                                "    OnShow = ShapeClick\n"
                                "    OnTypeChange = ShapeClick\n"
                                "    Left = 24\n"
                                "    Top = 16\n"
                                "  end\n"
                                "  object SaveDialog1: TSaveDialog\n"
                                "    DefaultExt = 'txt'\n"
                                "    Filter = 'Text files|*.txt'\n"
                                "    Options = [ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofEnableSizing]\n"
                                "    Left = 56\n"
                                "    Top = 16\n"
                                "  end\n"
                                "  object Plain: TOpenDialog\n"
                                "  end\n"
                                "end\n";

}

TEST_F(StreamingTest, FileDialogsReadStrictlyAndLenientlyAndWriteBackToTheSameText)
{
    // A faultless text must not tell the two readings apart: same values, same written text and no
    // warnings.
    for (bool lenient : {false, true}) {
        SCOPED_TRACE(lenient ? "lenient" : "strict");
        TPlainForm form(nullptr);
        TReader reader(&form, {.Lenient = lenient});
        reader.Read(DialogsForm);
        EXPECT_TRUE(reader.Warnings().empty());

        auto* open = dynamic_cast<TOpenDialog*>(form.FindComponent("OpenDialog1"));
        auto* save = dynamic_cast<TSaveDialog*>(form.FindComponent("SaveDialog1"));
        auto* plain = dynamic_cast<TOpenDialog*>(form.FindComponent("Plain"));
        // All three are used through their pointers below, so a missing dialog or one of the wrong
        // class ends the test here.
        ASSERT_TRUE(open && save && plain);
        EXPECT_EQ(open->HelpContext(), 12);
        EXPECT_EQ(open->DefaultExt(), "dfm");
        EXPECT_EQ(open->FileName(), "Main.dfm");
        // Has to differ from the default of 1 that Plain shows below, or the writer would leave
        // the line out and the text comparison would fail.
        EXPECT_EQ(open->FilterIndex(), 2);
        EXPECT_EQ(open->InitialDir(), "/srv/forms");
        EXPECT_EQ(open->Title(), "Open a form");
        // A mask with one bit for each name in OpenOptionNames. The text lists 22 options, so this
        // is (1 << 22) - 1 = 4194303; an option added to the names fails here until the text lists
        // it as well.
        EXPECT_EQ(open->Options().Bits(), (std::uint64_t(1) << OpenOptionNames.size()) - 1);
        EXPECT_TRUE(open->OptionsEx().Contains(ofExNoPlacesBar));
        // A dialog has no place on the form at run time, so Left and Top of the description arrive
        // together as its design position.
        EXPECT_EQ(open->DesignPosition(), (TPoint{24, 16}));
        EXPECT_TRUE(bool(open->OnFolderChange));
        // Compares the whole set, so an option that slipped in from the defaults is caught as well
        // as one that was lost.
        EXPECT_EQ(save->Options(), (TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofPathMustExist, ofEnableSizing}));
        // The description gives SaveDialog1 no Title, so this is the fallback; it stays out of the
        // written text, or the comparison below would fail.
        EXPECT_EQ(save->EffectiveTitle(), "Save As");
        // The defaults are the classic ones and are not written.
        EXPECT_EQ(plain->Options(), (TOpenOptions{ofHideReadOnly, ofEnableSizing}));
        EXPECT_EQ(plain->FilterIndex(), 1);
        EXPECT_EQ(plain->EffectiveTitle(), "Open");

        const std::string written = WriteComponent(&form);
        // Byte for byte, so it also proves that Plain is written as an empty object, with neither
        // default options nor a position.
        EXPECT_EQ(written, DialogsForm);
        auto again = Read(written);
        EXPECT_EQ(WriteComponent(again.get()), written);
    }
}

TEST_F(StreamingTest, AFileDialogOptionThatIsNoneIsRefusedWithItsLine)
{
    const std::string text = "object F: TPlainForm\n"
                             "  object OpenDialog1: TOpenDialog\n"
                             "    Options = [ofHideReadOnly, ofMakeCoffee]\n"
                             "  end\n"
                             "end\n";
    // The message carries the line of the Options property within the description and names the
    // set's element type.
    EXPECT_EQ(ReadError(text), "line 3: 'ofMakeCoffee' is not a member of TOpenOption");
    // Starts from a fresh form. The lenient reading turns the same fault into a warning and goes
    // on, so the dialog that held the bad option still has to exist afterwards.
    TPlainForm form(nullptr);
    TReader reader(&form, {.Lenient = true});
    reader.Read(text);
    ASSERT_EQ(reader.Warnings().size(), 1u);
    EXPECT_EQ(reader.Warnings()[0].Line, 3);
    EXPECT_NE(form.FindComponent("OpenDialog1"), nullptr);
}
