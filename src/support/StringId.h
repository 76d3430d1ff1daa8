// Names the texts of the string table. The numbers are the same in every language.
#pragma once

#include <cstdint>

namespace orvelline {

enum class StringId : uint16_t {
    ProductName = 100,

    // Short names of the toolbar's commands.
    FirstPageCommand = 101,
    PreviousPageCommand = 102,
    NextPageCommand = 103,
    LastPageCommand = 104,
    NthPageCommand = 105,
    SearchCommand = 106,
    RefreshCommand = 107,
    CloseCommand = 108,
    ViewListCommand = 109,
    ZoomCommand = 110,

    // The page viewer and the interactive viewer.
    InteractiveViewerClass = 113,
    ToggleGroupTree = 114,
    GoToFirstPage = 115,
    GoToPreviousPage = 116,
    GoToNextPage = 117,
    GoToLastPage = 118,
    GoToPage = 119,
    SearchForText = 120,
    RefreshPage = 121,
    ExportReport = 122,
    PrintReport = 123,
    CloseView = 124,
    PageOf = 125,  // between the page number and the page count, with its own blanks
    MainReport = 126,
    PoweredBy = 127,
    DefaultPageTitle = 128,
    WirelessReport = 130,
    SmartTagParserClass = 131,
    Help = 132,
    ToggleSearchWizard = 138,
    Zoom = 140,
    ExportTable = 141,
    PreviousResults = 143,
    MoreResults = 144,
    EndOfSearch = 155,
    HelpPageFile = 158,
    ErrorPageHeading = 159,

    // The search wizard.
    ChooseCondition = 160,
    SelectFields = 161,
    ViewResults = 162,
    Step1 = 163,
    DefineSearchCondition = 164,
    Step2 = 165,
    SelectFieldsToDisplay = 166,
    AvailableFields = 167,
    FieldsToDisplay = 168,
    NoResults = 170,
    Expert = 171,
    FieldLabel = 172,
    ValueLabel = 173,
    FilterTypeLabel = 174,
    AddMoreFilters = 175,
    FreeForm = 176,
    IsEqualTo = 177,
    IsGreaterThan = 178,
    IsLessThan = 179,
    IsGreaterOrEqual = 180,
    IsLessOrEqual = 181,
    IsNotEqualTo = 182,
    OperatorLabel = 183,
    And = 184,
    Or = 185,
    Where = 186,
    Results = 187,
    PropertyNotAvailable = 188,  // %1 is the property, %2 and %3 are the methods that make it available
    FilterDoesNotFitExpert = 189,
    NoFilterSet = 190,
    NoFieldsChosen = 191,
    FilterMatchesNothing = 192,
    AddFieldToFilter = 193,
    CurrentFieldsTabImage = 194,
    CurrentConditionTabImage = 195,
    CurrentResultsTabImage = 196,
    FieldsTabImage = 197,
    ConditionTabImage = 198,
    ResultsTabImage = 199,
    Conditions = 200,
    Fields = 201,

    // The window title, and what small devices cannot show.
    ViewerTitle = 202,
    CrosstabNotSupported = 203,
    LogonPromptNotSupported = 204,
    ParameterPromptNotSupported = 205,
    ImageNotSupported = 215,
    StateLost = 216,  // a phone's link named a state that its session no longer holds

    // The grid viewer.
    ToggleFlatView = 206,
    GoToRecord = 207,
    FirstBatch = 208,
    LastBatch = 209,
    NextBatch = 210,
    PreviousBatch = 211,
    ToggleGridGroupTree = 212,
    UpOneGroupLevel = 213,
    RecordOf = 214,  // between the record number and the record count

    // Why a prompt asks again; %1 is what the prompt calls the parameter.
    AnswerNeedsNumber = 220,
    AnswerNeedsAmount = 221,
    AnswerNeedsYesOrNo = 222,
    AnswerNeedsDate = 223,
    AnswerNeedsTime = 224,
    AnswerNeedsDateTime = 225,
    AnswerNeedsValueOfType = 226,
    AnswerNeedsSomeValue = 227,
    AnswerNotOnList = 228,
    AnswerTakesNoRange = 229,
    AnswerOutsideLimits = 230,
    AnswerMissing = 231,
    AnswerMissingOrNone = 232,  // for a parameter that offers "No value"
    LogonFailed = 233,

    // The search wizard's value that should be a number; %1 is the text typed.
    NotANumber = 234,
};

}  // namespace orvelline
