<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:lx="http://www.landxml.org/schema/LandXML-1.2" exclude-result-prefixes="lx">
  <xsl:output method="html"/>
  <xsl:template match="/">
    <html><body><h1>Alignments</h1><ul>
      <xsl:apply-templates select="//lx:Alignment"/>
    </ul></body></html>
  </xsl:template>
  <xsl:template match="lx:Alignment"><li><xsl:value-of select="@name"/>: <xsl:value-of select="@length"/> m</li></xsl:template>
</xsl:stylesheet>
