#pragma once
// Section master data: the sections in display order, what opens each of them, and the stages
// that open with a section.

#include <string>
#include <vector>

class SectionData {
public:
    struct Section {
        int sectionId = 0;
        int sectionNo = 0;
        std::string nameKey; // message key of the display name
    };

    // When section sectionId holds requiredApples, section openSectionId opens.
    struct SectionOpen {
        int sectionId = 0;
        int requiredApples = 0;
        int openSectionId = 0;
    };

    struct SectionOpenStage {
        int sectionId = 0;
        int stageId = 0;
    };

    static std::vector<Section> selectSectionList();
    // The first row of the section. A section without a row (the data always has one) gets a
    // rule that can never fire: 0 required apples and -1 as the section to open.
    static SectionOpen selectSectionOpen(int sectionId);
    static std::vector<SectionOpenStage> selectSectionOpenStage(int sectionId);
};
